ALGORITHME IndiceChaine
VAR
   s : CHAINE
   i : ENTIER
DEBUT
   s <- "abc"
   POUR i <- 1 A 4 FAIRE
      ECRIRE(s[i])
   FINPOUR
FIN
