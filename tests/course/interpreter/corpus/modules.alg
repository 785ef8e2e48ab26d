ALGORITHME Modules
{ Procédures et fonctions : valeur, référence, tableaux, globales, récursivité }
VAR
   a, b, total : ENTIER
   t : TABLEAU[1..3] DE ENTIER

PROCEDURE Echanger(VAR x, y : ENTIER)
VAR
   z : ENTIER
DEBUT
   z <- x
   x <- y
   y <- z
FIN

FONCTION Fact(n : ENTIER) : ENTIER
DEBUT
   SI n <= 1 ALORS
      RETOURNER 1
   FINSI
   RETOURNER n * Fact(n - 1)
FIN

FONCTION Carre(n : ENTIER) : ENTIER
DEBUT
   Carre <- n * n
FIN

PROCEDURE Remplir(VAR v : TABLEAU[1..3] DE ENTIER)
VAR
   k : ENTIER
DEBUT
   POUR k <- 1 A 3 FAIRE
      v[k] <- Carre(k)
   FINPOUR
   total <- v[1] + v[2] + v[3]
FIN

FONCTION Position(v : TABLEAU[1..3] DE ENTIER; x : ENTIER) : ENTIER
VAR
   k : ENTIER
DEBUT
   k <- 1
   TANTQUE k <= 3 FAIRE
      SI v[k] = x ALORS
         RETOURNER k
      FINSI
      k <- k + 1
   FINTANTQUE
   RETOURNER 0
FIN

DEBUT
   a <- 1
   b <- 2
   Echanger(a, b)
   ECRIRE("a = ", a, ", b = ", b)
   ECRIRE("4! = ", Fact(4))
   Remplir(t)
   ECRIRE("total = ", total, ", 9 est en ", Position(t, 9))
   Echanger(t[1], t[3])
   ECRIRE(t[1], " ", t[2], " ", t[3])
FIN
