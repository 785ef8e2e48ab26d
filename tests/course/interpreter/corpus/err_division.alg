ALGORITHME Division
VAR
   a, b : ENTIER
DEBUT
   LIRE(a, b)
   ECRIRE("a DIV b = ", a DIV b)
   ECRIRE("jamais")
FIN
