ALGORITHME GrandReel
VAR
   x : REEL
DEBUT
   x <- 10
   TANTQUE VRAI FAIRE
      x <- x * x
   FINTANTQUE
FIN
