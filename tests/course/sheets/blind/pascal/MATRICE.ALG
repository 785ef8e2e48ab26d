Programme ProduitMatrices;
(* Exercice 9 : produit C = A x B de deux matrices carrées d'ordre 3.
   A[i, j] = i + j ; B a des 2 sur la diagonale et des 1 ailleurs.
   On affiche A, B, C puis la trace de C. *)

Const
   N = 3;

Type
   Matrice = tableau[1..N, 1..N] de entier;

Var
   A, B, C : Matrice;
   i, j, k, trace : entier;

Procédure AfficherMatrice(nom : chaîne; M : Matrice);
Var
   i, j : entier;
Début
   EcrireLn('Matrice ', nom, ' :');
   Pour i := 1 à N Faire
   Début
      Pour j := 1 à N Faire
      Début
         Ecrire(M[i, j]);
         Si j < N Alors
            Ecrire(' ');
      Fin;
      EcrireLn;
   Fin;
Fin;

Début
   (* remplissage *)
   Pour i := 1 à N Faire
      Pour j := 1 à N Faire
      Début
         A[i, j] := i + j;
         Si i = j Alors
            B[i, j] := 2
         Sinon
            B[i, j] := 1;
      Fin;

   (* produit *)
   Pour i := 1 à N Faire
      Pour j := 1 à N Faire
      Début
         C[i, j] := 0;
         Pour k := 1 à N Faire
            C[i, j] := C[i, j] + A[i, k] * B[k, j];
      Fin;

   AfficherMatrice('A', A);
   AfficherMatrice('B', B);
   AfficherMatrice('C = A x B', C);

   trace := 0;
   Pour i := 1 à N Faire
      trace := trace + C[i, i];
   EcrireLn('Trace de C : ', trace);
Fin.
