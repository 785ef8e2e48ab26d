VAR t : TABLEAU[1..2] DE ENTIER
DEBUT
 t[1] <- 1
 t <- [5, t[1]]
 ECRIRE(t[2])
FIN
