ALGORITHME Lecture
{ LIRE redemande une valeur qui ne convient pas }
VAR
   n : ENTIER
   x : REEL
   b : BOOLEEN
   c : CARACTERE
   s : CHAINE
DEBUT
   ECRIRE("Un entier, un réel, un booléen, un caractère, une chaîne :")
   LIRE(n, x)
   LIRE b, c, s
   ECRIRE(n, " | ", x, " | ", b, " | ", c, " | ", s)
FIN
