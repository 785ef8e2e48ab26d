TABLEAU r() EN CHAINE
VAR s : CHAINE
DEBUT
   REDIM r(1)
   r[0] <- "a"
   s <- r[0]
   REDIM r(1)
   ECRIRE(s)
FIN
