ALGORITHME Echange
VAR a, b, n : ENTIER
    t : TABLEAU[1..3] DE ENTIER
PROCEDURE Echanger(E/S x, y : ENTIER)
VAR z : ENTIER
DEBUT
  z <- x
  x <- y
  y <- z
FIN
PROCEDURE Remplir(S v : TABLEAU[1..3] DE ENTIER)
VAR i : ENTIER
DEBUT
  POUR i <- 1 A 3 FAIRE
    v[i] <- i * 10
  FINPOUR
  Echanger(v[1], v[3])
FIN
FONCTION Fact(n : ENTIER) : ENTIER
VAR r : ENTIER
DEBUT
  SI n <= 1 ALORS
    r <- 1
  SINON
    r <- n * Fact(n - 1)
  FINSI
  RETOURNER r
FIN
DEBUT
  a <- 5
  b <- 9
  Echanger(a, b)
  Remplir(t)
  n <- Fact(3)
  ECRIRE(a, b, n, t[1])
FIN
