ALGORITHME CaseVide
VAR
   t : TABLEAU[1..3] DE REEL
DEBUT
   t[1] <- 1.5
   t[3] <- 2
   ECRIRE(t[1] + t[2] + t[3])
FIN
