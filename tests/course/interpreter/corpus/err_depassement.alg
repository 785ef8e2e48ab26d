ALGORITHME Depassement
VAR
   f, i : ENTIER
DEBUT
   f <- 1
   POUR i <- 1 A 30 FAIRE
      f <- f * i
      ECRIRE(i, "! = ", f)
   FINPOUR
FIN
