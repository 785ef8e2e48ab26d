programme PgcdPpcm;
(* Exercice 4 : PGCD de deux entiers strictement positifs par
   l'algorithme d'Euclide (divisions successives), puis PPCM.
   La fonction affiche chaque division effectuée. *)

var
   a, b, d : entier;

fonction Pgcd(x, y : entier) : entier;
var
   r : entier;
début
   tantque y <> 0 faire
   début
      r := x mod y;
      ecrireln(x, ' = ', y, ' x ', x div y, ' + ', r);
      x := y;
      y := r;
   fin;
   Pgcd := x;   (* la valeur de retour est affectée au nom de la fonction *)
fin;

début
   ecrireln('Premier entier :');
   lire(a);
   ecrireln('Second entier :');
   lire(b);
   d := Pgcd(a, b);
   ecrireln('PGCD(', a, ', ', b, ') = ', d);
   ecrireln('PPCM(', a, ', ', b, ') = ', a div d * b);
   si d = 1 alors
      ecrireln('Les deux nombres sont premiers entre eux.')
   sinon
      ecrireln('Les deux nombres ne sont pas premiers entre eux.');
fin.
