Programme ConversionTemperatures;
(* Table de conversion des degrés Celsius en degrés Fahrenheit et en kelvins,
   de cMin à cMax avec un écart donné *)
Var
   cMin, cMax, ecart, c, nbLignes : entier;

Fonction Fahrenheit(c : réel) : réel;
Début
   Fahrenheit := c * 9 / 5 + 32;
Fin;

Début
   EcrireLn('Température de départ, d''arrivée, écart :');
   Lire(cMin);
   Lire(cMax);
   Lire(ecart);
   nbLignes := 0;
   c := cMin;
   TantQue c <= cMax Faire
   Début
      Ecrire(c, ' °C : ');
      Ecrire(Fahrenheit(c), ' °F, ');
      EcrireLn(c + 273.15, ' K');
      nbLignes := nbLignes + 1;
      c := c + ecart;
   Fin;
   EcrireLn(nbLignes, ' lignes affichées');
Fin.
