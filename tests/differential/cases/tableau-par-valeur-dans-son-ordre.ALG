VAR t : TABLEAU[1..3] DE ENTIER
FONCTION G() : ENTIER
DEBUT
   t[1] <- 100
   RETOURNER 0
FIN
PROCEDURE F(u : TABLEAU[1..3] DE ENTIER; z : ENTIER)
DEBUT
   ECRIRE(u[1], " ", t[1])
FIN
DEBUT
   t[1] <- 1
   t[2] <- 2
   t[3] <- 3
   F(t, G())
FIN
