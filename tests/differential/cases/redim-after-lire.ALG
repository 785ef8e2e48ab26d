TABLEAU t() EN ENTIER
DEBUT
   REDIM t(1)
   LIRE(t(0))
   REDIM t(1)
   t(1) <- 2
   ECRIRE(t(1))
FIN
