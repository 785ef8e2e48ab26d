ALGORITHME Bornes
VAR
   t : TABLEAU[1..3] DE ENTIER

PROCEDURE Fixe(u : TABLEAU[1..4] DE ENTIER)
DEBUT
   ECRIRE(u[1])
FIN

PROCEDURE Ouverte(v : TABLEAU DE ENTIER)
DEBUT
   // un tableau ouvert donné à un paramètre de bornes fixes
   Fixe(v)
FIN

DEBUT
   t[1] <- 1
   Ouverte(t)
FIN
