ALGORITHME SansFin
VAR
   i : ENTIER
DEBUT
   i <- 0
   TANTQUE i < 10 FAIRE
      i <- i - 1
      i <- i + 1
   FINTANTQUE
FIN
