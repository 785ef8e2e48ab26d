ALGORITHME Indices
VAR
   t : TABLEAU[1..3] DE ENTIER
   m : TABLEAU[1..2, 0..1] DE ENTIER
   i : ENTIER

PROCEDURE Remplir(VAR v : TABLEAU DE ENTIER)
VAR k : ENTIER
DEBUT
   POUR k <- 1 A 4
      v[k] <- k
   FINPOUR
FIN

DEBUT
   m[2, 1] <- 3
   ECRIRE(m[2, 1])
   ECRIRE("case vide : ")
   i <- 2
   SI i = 3 ALORS
      ECRIRE(t[i])
   FINSI
   Remplir(t)
FIN
