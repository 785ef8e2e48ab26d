PROCEDURE Montrer()
VAR x : ENTIER
   x prend la valeur 3
   ECRIRE(x)
FINPROCEDURE
ALGORITHME Essai
DEBUT
   Montrer()
FIN
