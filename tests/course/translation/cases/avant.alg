ALGORITHME Avant
{ Une fonction qui change ses arguments, appelée dans une expression :
  ce qui est lu avant l'appel l'est avec sa valeur d'avant, et l'appel
  dans les bornes d'un POUR ou la valeur d'un SELON change ses arguments }
VAR
   b, g, i : ENTIER
   t : TABLEAU[1..2] DE ENTIER
   s : CHAINE

FONCTION Plus(VAR x : ENTIER) : ENTIER
DEBUT
   x <- x + 1
   g <- g + 1
   t[1] <- t[1] * 2
   ECRIRE("[Plus]")
   RETOURNER 100
FIN

TYPE Point = ENREGISTREMENT
   x, y : ENTIER
FINENREGISTREMENT

FONCTION Centre(VAR k : ENTIER) : Point
VAR m : Point
DEBUT
   k <- k + 1
   m.x <- 2 * k
   m.y <- 0
   RETOURNER m
FIN

// change le texte dont on remplace un caractère par ce qu'elle rend
FONCTION Lettre() : CARACTERE
DEBUT
   s <- "xyz"
   RETOURNER 'Q'
FIN

// un paramètre par référence lit sa variable quand il s'en sert
PROCEDURE Ranger(VAR d : ENTIER; n : ENTIER)
DEBUT
   ECRIRE("d = ", d, ", n = ", n)
   d <- n
FIN

// une fonction qui rend un enregistrement, dans une expression d'un module
PROCEDURE Montrer()
DEBUT
   ECRIRE(b, " ", Centre(b).x, " ", b)
FIN

DEBUT
   b <- 1
   g <- 0
   t[1] <- 3
   b <- b + Plus(b)
   ECRIRE(b)
   ECRIRE(g, " ", Plus(b), " ", g, " ", b)
   g <- t[1] * 10 + Plus(b) + t[1]
   ECRIRE(g, " ", t[1])
   POUR i <- 1 A Plus(b) - 98
      ECRIRE("tour ", i, ", b = ", b)
   FINPOUR
   SELON Plus(b) - 100 + b
      6 : ECRIRE("b = ", b)
      SINON ECRIRE("autre")
   FINSELON
   Montrer()
   Ranger(b, Plus(b))
   ECRIRE("b = ", b)
   s <- "abc"
   s[2] <- Lettre()
   ECRIRE(s)
FIN
