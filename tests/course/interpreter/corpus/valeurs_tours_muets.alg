ALGORITHME ToursMuets
{ Des boucles dont les tours non tracés changent des variables de tous les
  types, dont une qui ne change qu'au septième tour, des boucles imbriquées,
  une globale changée par un module, un paramètre E/S, un ECRIRE. }
VAR i, j, s, tard, total : ENTIER
    r : REEL
    b : BOOLEEN
    c : CARACTERE
    m : CHAINE
PROCEDURE Cumuler(n : ENTIER)
VAR k, p : ENTIER
DEBUT
   p <- 1
   POUR k <- 1 A n FAIRE
      p <- p * 2
      total <- total + k
   FINPOUR
   ECRIRE("p = ", p)
FIN
PROCEDURE Doubler(E/S x : ENTIER)
VAR k : ENTIER
DEBUT
   POUR k <- 1 A 5 FAIRE
      x <- x + x
   FINPOUR
FIN
DEBUT
   s <- 0
   tard <- 0
   total <- 0
   r <- 0.5
   b <- FAUX
   c <- 'a'
   m <- "x"
   POUR i <- 1 A 9 FAIRE
      s <- s + i
      SI i = 7 ALORS
         tard <- i * 10
      FINSI
      r <- r * 2
      b <- NON b
      c <- CHR(ORD(c) + 1)
      SI i MOD 4 = 0 ALORS
         ECRIRE("i = ", i)
      FINSI
   FINPOUR
   POUR i <- 1 A 4 FAIRE
      POUR j <- 1 A 6 FAIRE
         s <- s - j
      FINPOUR
      m <- m + "y"
   FINPOUR
   i <- 0
   TANTQUE i < 8 FAIRE
      i <- i + 1
      s <- s + 2
   FINTANTQUE
   REPETER
      i <- i - 1
   JUSQUA i = 0
   Cumuler(6)
   Doubler(s)
   ECRIRE(s, " ", tard, " ", total, " ", r, " ", b, " ", c, " ", m)
FIN
