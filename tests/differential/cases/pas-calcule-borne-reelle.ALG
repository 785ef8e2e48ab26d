VAR i, k : ENTIER
DEBUT
   k <- 1
   POUR i <- 1 A 3.5 PAS k FAIRE
      ECRIRE(i)
   FINPOUR
FIN
