ALGORITHME References
{ Une fonction aux paramètres VAR dans une expression, un tableau
  redimensionné passé par référence, la même variable
  deux fois }
VAR
   a, b, total : ENTIER
   t : TABLEAU[1..3] DE ENTIER
   TABLEAU Note() EN ENTIER

FONCTION Prendre(VAR stock : ENTIER; n : ENTIER) : ENTIER
DEBUT
   stock <- stock - n
   RETOURNER n * 2
FIN

PROCEDURE Carres(VAR u : TABLEAU DE ENTIER; n : ENTIER)
VAR i : ENTIER
DEBUT
   POUR i <- 0 A n
      u[i] <- i * i
   FINPOUR
FIN

PROCEDURE Doubler(E/S x : ENTIER)
DEBUT
   x <- x * 2
FIN

DEBUT
   a <- 10
   total <- Prendre(a, 3) + 1
   ECRIRE("total = ", total, ", a = ", a)
   ECRIRE("encore ", Prendre(a, 2), " ; a = ", a)
   REDIM Note(3)
   Carres(Note, 3)
   ECRIRE(Note[3], " ", Note[0])
   t[2] <- 5
   Doubler(t[2])
   Doubler(b)
FIN
