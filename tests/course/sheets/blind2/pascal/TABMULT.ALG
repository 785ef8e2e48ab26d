Programme TablePythagore;
(* Affiche la table de multiplication de 1 à n, une ligne par rangée,
   puis la somme des nombres de la diagonale *)
Var
   n, i, j, s : entier;
Début
   Répéter
      EcrireLn('Taille de la table (1 a 12) ?');
      Lire(n);
      Si (n < 1) Ou (n > 12) Alors
         EcrireLn('Valeur hors limites');
   Jusqu'à (n >= 1) Et (n <= 12);
   EcrireLn('Table de Pythagore de taille ', n);
   s := 0;
   Pour i := 1 à n Faire
   Début
      Ecrire(i);
      Pour j := 2 à n Faire
         Ecrire(' ', i * j);
      EcrireLn;
      s := s + i * i;
   Fin;
   EcrireLn('Somme de la diagonale : ', s);
Fin.
