Programme RenduMonnaie;
(* Rendu de la monnaie avec le moins possible de billets et de pièces
   (billets de 50, 20, 10 et 5 euros, pièces de 2 et 1 euro) *)
Var
   prix, donne, reste, total : entier;

Procédure Rendre(Var reste : entier; valeur : entier; Var total : entier);
Var
   nb : entier;
Début
   nb := reste Div valeur;
   Si nb > 0 Alors
   Début
      EcrireLn(nb, ' x ', valeur, ' €');
      total := total + nb;
   Fin;
   reste := reste Mod valeur;
Fin;

Début
   EcrireLn('Prix à payer (en euros) :');
   Lire(prix);
   EcrireLn('Somme donnée :');
   Lire(donne);
   Si donne < prix Alors
      EcrireLn('Somme insuffisante, il manque ', prix - donne, ' €')
   Sinon
   Début
      reste := donne - prix;
      EcrireLn('À rendre : ', reste, ' €');
      total := 0;
      Rendre(reste, 50, total);
      Rendre(reste, 20, total);
      Rendre(reste, 10, total);
      Rendre(reste, 5, total);
      Rendre(reste, 2, total);
      Rendre(reste, 1, total);
      Ecrire('Nombre de billets et de pièces : ');
      EcrireLn(total);
   Fin;
Fin.
