ALGORITHME FinDonnees
VAR
   n, s : ENTIER
DEBUT
   s <- 0
   REPETER
      LIRE(n)
      s <- s + n
   JUSQUA n = 0
   ECRIRE(s)
FIN
