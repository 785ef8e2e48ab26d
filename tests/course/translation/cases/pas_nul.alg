ALGORITHME PasNul
VAR
   i, p : ENTIER

// le type d'un paramètre, seule trace des tableaux
PROCEDURE Vider(t : TABLEAU DE ENTIER)
DEBUT
   ECRIRE(t[1])
FIN

DEBUT
   p <- 0
   POUR i DE 1 A 3 PAS p
      ECRIRE(i)
   FINPOUR
FIN
