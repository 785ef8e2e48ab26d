ALGORITHME Indice
VAR
   t : TABLEAU[1..5] DE ENTIER
   i : ENTIER
DEBUT
   POUR i <- 1 A 6 FAIRE
      t[i] <- i * i
   FINPOUR
FIN
