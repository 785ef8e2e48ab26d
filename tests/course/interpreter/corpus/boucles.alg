ALGORITHME Boucles
{ POUR, TANTQUE, REPETER, SI imbriqués ; trace limitée }
VAR
   i, j, n, s : ENTIER
DEBUT
   s <- 0
   POUR i <- 1 A 5 FAIRE
      POUR j <- i A 5 PAS 2 FAIRE
         s <- s + j
      FINPOUR
   FINPOUR
   ECRIRE("s = ", s)
   POUR i <- 3 A 1 FAIRE
      ECRIRE("jamais")
   FINPOUR
   n <- 27
   TANTQUE n <> 1 FAIRE
      SI n MOD 2 = 0 ALORS
         n <- n DIV 2
      SINON
         n <- 3 * n + 1
      FINSI
   FINTANTQUE
   ECRIRE("n = ", n)
   REPETER
      n <- n + 1
   JUSQUA n >= 4
   ECRIRE("n = ", n, ", i = ", i)
FIN
