VAR i : ENTIER
DEBUT
   POUR i <- 1 A 2
      POUR i <- 1 A 3
         ECRIRE(i)
      FINPOUR
   FINPOUR
FIN
