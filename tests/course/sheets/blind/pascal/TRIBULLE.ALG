Programme TriABulles;
(* Exercice 7 : tri d'un tableau d'entiers par la méthode des bulles.
   On s'arrête dès qu'un passage ne provoque plus aucune permutation. *)

Const
   NMAX = 10;

Type
   TabEntiers = tableau[1..NMAX] de entier;

Var
   t : TabEntiers;
   n, i : entier;

(* Echange le contenu de deux variables *)
Procédure Echanger(Var x, y : entier);
Var
   aux : entier;
Début
   aux := x;
   x := y;
   y := aux;
Fin;

(* Affiche un titre suivi des n premiers éléments, sur une seule ligne *)
Procédure Afficher(titre : chaîne; t : TabEntiers; n : entier);
Var
   i : entier;
Début
   Ecrire(titre);
   Pour i := 1 à n Faire
      Ecrire(' ', t[i]);
   EcrireLn;
Fin;

Procédure TriBulles(Var t : TabEntiers; n : entier);
Var
   i : entier;
   permut : booléen;
Début
   Répéter
      permut := Faux;
      Pour i := 1 à n - 1 Faire
         Si t[i] > t[i + 1] Alors
         Début
            Echanger(t[i], t[i + 1]);
            permut := Vrai;
         Fin;
      n := n - 1;   (* le plus grand est maintenant à sa place *)
   Jusqu'à Non permut;
Fin;

Début
   Répéter
      EcrireLn('Nombre d''éléments (de 1 à ', NMAX, ') :');
      Lire(n);
   Jusqu'à (n >= 1) Et (n <= NMAX);

   Pour i := 1 à n Faire
   Début
      EcrireLn('t[', i, '] = ?');
      Lire(t[i]);
   Fin;

   Afficher('Avant le tri :', t, n);
   TriBulles(t, n);
   Afficher('Après le tri :', t, n);
Fin.
