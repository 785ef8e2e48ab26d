ALGORITHME ReelPuissance
{ Une puissance de REEL d'exposant qui n'est pas entier : sa base
  négative n'a pas de résultat réel }
VAR
   x : REEL
DEBUT
   x <- 2.25
   ECRIRE(x ^ 0.5, " ", (0.0 - x) ^ 2.0)
   x <- 0.0 - x
   ECRIRE(x ^ 0.5)
FIN
