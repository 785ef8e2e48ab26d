ALGORITHME Types
VAR
   n : ENTIER
   x : REEL
   s : CHAINE
   b : BOOLEEN
DEBUT
   n <- 2.5
   s <- n
   b <- n + 1
   x <- "trois"
   SI n ALORS
      n <- n MOD x
   FINSI
FIN
