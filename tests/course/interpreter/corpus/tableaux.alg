ALGORITHME Tableaux
{ Tableaux à une et deux dimensions, copie, tableau de chaînes }
CONST
   N = 4
VAR
   t, u : TABLEAU[1..N] DE ENTIER
   m : TABLEAU[1..2, 0..2] DE REEL
   noms : TABLEAU[1..2] DE CHAINE
   i, j : ENTIER
DEBUT
   POUR i <- 1 A N FAIRE
      LIRE(t[i])
   FINPOUR
   u <- t
   u[1] <- 0
   ECRIRE(t[1], " ", u[1], " ", t[N])
   POUR i <- 1 A 2 FAIRE
      POUR j <- 0 A 2 FAIRE
         m[i, j] <- i + j / 2
      FINPOUR
   FINPOUR
   ECRIRE(m[1, 0], " ", m[2, 1], " ", m[2, 2])
   LIRE(noms[1], noms[2])
   noms[2][1] <- 'Z'
   ECRIRE(noms[1], " et ", noms[2])
FIN
