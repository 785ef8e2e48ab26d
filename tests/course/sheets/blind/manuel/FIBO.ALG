Algorithme Fibonacci
// Exercice 10 : suite de Fibonacci F(0) = 0, F(1) = 1,
// F(n) = F(n-1) + F(n-2).
// 1) afficher les n premiers termes (n >= 2 est redemandé si besoin)
// 2) trouver le premier terme strictement supérieur à 1000
Variables
   n, i, a, b, c : Entier
Début
   Répéter
      Écrire("Nombre de termes à afficher (au moins 2) :")
      Lire(n)
   Jusqu'à n >= 2
   a <- 0
   b <- 1
   Écrire("F(0) = ", a)
   Écrire("F(1) = ", b)
   Pour i <- 2 à n - 1 Faire
      c <- a + b
      a <- b
      b <- c
      Écrire("F(", i, ") = ", c)
   FinPour

   a <- 0
   b <- 1
   i <- 1
   TantQue b <= 1000 Faire
      c <- a + b
      a <- b
      b <- c
      i <- i + 1
   FinTantQue
   Écrire("Premier terme supérieur à 1000 : F(", i, ") = ", b)
Fin
