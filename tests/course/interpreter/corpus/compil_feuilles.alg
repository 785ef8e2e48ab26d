ALGORITHME Fautes
VAR
   i, n : ENTIER
   t : TABLEAU[1..3] DE ENTIER
PROCEDURE P
DEBUT
FINFONCTION
DEBUT
   SI n == 0 ALORS n <- 1 FINSI
   SI n != 0 ALORS n <- 2 FINSI
   POUR i <- 1 A 3
      i <- i + 1
      LIRE(i)
   FINPOURR
   POUR i <- 1 A 3
      n <- i
   n Suivant
   P(1, 2)
   TANTQUE n > 0
      n <- n - 1
   FINTANTQ
FIN
