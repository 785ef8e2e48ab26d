VAR t, u : TABLEAU[1..3] DE ENTIER
    i : ENTIER
TABLEAU d() EN ENTIER
DEBUT
   t[1] <- 4
   u <- t
   REDIM d(2)
   d[1] <- 5
   REDIM d(1)
   POUR i <- 5 A 1 FAIRE
      ECRIRE(i)
   FINPOUR
   ECRIRE(u[1], " ", i)
FIN
