ALGORITHME Partage
{ Des paramètres par référence liés à des variables qui n'en sont
  qu'une : la même deux fois, un tableau et l'une de ses cases, deux
  cases peut-être la même, une variable que le module nomme aussi ;
  et le REDIM refusé d'un tableau dont une case est prêtée }
VAR
   a, b, n, i, j : ENTIER
   t : TABLEAU[1..3] DE ENTIER
   TABLEAU Note() EN ENTIER
   p : Point

PROCEDURE Cumuler(VAR x : ENTIER; VAR y : ENTIER)
DEBUT
   x <- x + 1
   y <- y * 10
   ECRIRE("x = ", x, ", y = ", y)
FIN

PROCEDURE Marquer(VAR u : TABLEAU DE ENTIER; VAR c : ENTIER)
DEBUT
   u[1] <- 7
   ECRIRE("c = ", c)
   c <- 100
FIN

FONCTION Compter(VAR k : ENTIER) : ENTIER
DEBUT
   n <- n + 1
   k <- k + n
   RETOURNER k
FIN

PROCEDURE Local()
VAR v : ENTIER
DEBUT
   v <- 2
   Cumuler(v, v)
   ECRIRE("v = ", v)
FIN

TYPE Point = ENREGISTREMENT
   x, y : ENTIER
FINENREGISTREMENT

// une fonction qui rend un enregistrement, dont l'appel lie aussi a
FONCTION Milieu(VAR s : ENTIER) : Point
VAR m : Point
DEBUT
   s <- s + 1
   m.x <- a
   m.y <- s
   RETOURNER m
FIN

PROCEDURE Agrandir(E/S c : ENTIER)
DEBUT
   c <- 1
   REDIM Note(5)
FIN

DEBUT
   a <- 1
   Cumuler(a, a)
   t[1] <- 1
   t[2] <- 2
   t[3] <- 3
   Marquer(t, t[1])
   ECRIRE("t[1] = ", t[1])
   i <- 2
   j <- 2
   Cumuler(t[i], t[j])
   Cumuler(t[1], t[3])
   Local()
   n <- 5
   b <- Compter(n) + n
   ECRIRE("b = ", b, ", n = ", n)
   p <- Milieu(a)
   ECRIRE(p.x, " ", p.y)
   REDIM Note(2)
   Agrandir(Note[1])
FIN
