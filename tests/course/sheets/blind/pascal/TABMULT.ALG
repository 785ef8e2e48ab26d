Programme TableMultiplication;
(* Exercice 2 : afficher la table de multiplication d'un entier n,
   puis le tableau de Pythagore de 1 a TAILLE.
   Rappel : Ecrire n'acheve pas la ligne, EcrireLn l'acheve. *)

Const
   TAILLE = 5;

Var
   n, i, j : entier;

Debut
   EcrireLn('Quelle table voulez-vous ?');
   Lire(n);
   EcrireLn('Table de ', n, ' :');
   Pour i := 1 a 10 Faire
   Debut
      Ecrire(n, ' x ', i);
      Ecrire(' = ');
      EcrireLn(n * i);
   Fin;

   EcrireLn;
   EcrireLn('Tableau de Pythagore :');
   Pour i := 1 a TAILLE Faire
   Debut
      Pour j := 1 a TAILLE Faire
      Debut
         Ecrire(i * j);
         Si j < TAILLE Alors
            Ecrire(' ');
      Fin;
      EcrireLn;
   Fin;
Fin.
