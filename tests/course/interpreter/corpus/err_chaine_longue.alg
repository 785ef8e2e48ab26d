ALGORITHME Longue
VAR
   s : CHAINE
DEBUT
   s <- "ab"
   REPETER
      s <- s + s
   JUSQUA LONGUEUR(s) < 0
FIN
