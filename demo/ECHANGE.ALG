ALGORITHME Echange
{ Une procédure qui échange ses deux paramètres, passés par référence (VAR) }
VAR
   a, b : ENTIER

PROCEDURE Echanger(VAR x, y : ENTIER)
VAR
   tmp : ENTIER
DEBUT
   tmp <- x
   x <- y
   y <- tmp
FIN

DEBUT
   ECRIRE("Donner a : ")
   LIRE(a)
   ECRIRE("Donner b : ")
   LIRE(b)
   Echanger(a, b)
   ECRIRE("Après l'échange : a = ", a, ", b = ", b)
FIN
