ALGORITHME ReelLimite
{ Un REEL qui sort de ses limites dans ce qu'on écrit }
VAR
   x : REEL
DEBUT
   x <- 1000000000000.0 ^ 20
   ECRIRE("x = ", x)
   ECRIRE("x * x = ", x * x)
FIN
