Programme Factorielle;
(* Feuille 3 - Exercice 1 : calcul de la factorielle d'un entier n.  *)
(* La saisie est redemandée tant que n est strictement négatif.     *)

Var
   n, i : entier;
   f : entier;

Début
   Répéter
      EcrireLn('Entrez un entier positif ou nul :');
      Lire(n);
      Si n < 0 Alors
         EcrireLn('Erreur : n doit être positif ou nul !');
   Jusqu'à n >= 0;

   f := 1;
   Pour i := 2 à n Faire
      f := f * i;

   EcrireLn(n, '! = ', f);
Fin.
