Algorithme Matrice
{ Exercice 2 : sommes des lignes et des colonnes d'une matrice L x C,
  position du maximum, symétrie d'une matrice carrée }
Constantes
   NMAX = 10
Types
   Mat = tableau[1..NMAX, 1..NMAX] d'entiers
Variables
   M : Mat
   L, C, i, j, s, iMax, jMax : entier

{ Q1 }
Fonction sommeLigne(E M : Mat, E C : entier, E i : entier) : entier
Variables
   j, s : entier
Début
   s ← 0
   Pour j de 1 à C faire s ← s + M[i, j] FinPour
   retourner s
Fin

{ Q2 }
Fonction estSymetrique(E M : Mat, E n : entier) : booléen
Variables
   i, j : entier
   sym : booléen
Début
   sym ← vrai
   Pour i de 1 à n faire
      Pour j de 1 à i - 1 faire
         Si M[i, j] <> M[j, i] alors sym ← faux FinSi
      FinPour
   FinPour
   retourner sym
Fin

{ Q3 : programme principal }
Début
   Lire(L)
   Lire(C)
   Pour i de 1 à L faire
      Pour j de 1 à C faire Lire(M[i, j]) FinPour
   FinPour
   iMax ← 1
   jMax ← 1
   Pour i de 1 à L faire
      Écrire("Ligne ", i, " : ", sommeLigne(M, C, i))
      Pour j de 1 à C faire
         Si M[i, j] > M[iMax, jMax] alors
            iMax ← i
            jMax ← j
         FinSi
      FinPour
   FinPour
   Pour j de 1 à C faire
      s ← 0
      Pour i de 1 à L faire s ← s + M[i, j] FinPour
      Écrire("Colonne ", j, " : ", s)
   FinPour
   Écrire("Maximum ", M[iMax, jMax], " en (", iMax, ", ", jMax, ")")
   Si L = C alors
      Écrire("Symétrique : ", estSymetrique(M, L))
   FinSi
Fin
