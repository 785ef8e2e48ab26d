ALGORITHME Syntaxe
VAR
   n, s : ENTIER
DEBUT
   s = 0
   POUR n <- 1 A 10 FAIR
      s <- s + n
   FINPOUR
   SI s > 10 ALORS
      ECRIRE("grand"
   FINSI
FIN
