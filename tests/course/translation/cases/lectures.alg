ALGORITHME Lectures
{ LIRE refuse ce qui ne convient pas et redemande ; la fin de l'entrée }
VAR
   n : ENTIER
   x : REEL
   ok : BOOLEEN
   c : CARACTERE
   s : CHAINE
   m : TABLEAU[1..2, 1..2] DE REEL
DEBUT
   ECRIRELN("n ?")
   LIRE(n)
   LIRE(x, ok, c, s)
   LIRE(m[1, 2])
   ECRIRELN(n, " ", x, " ", ok, " ", c, " [", s, "] ", m[1, 2] / 4)
   ECRIRE("sans fin de ligne")
   LIRE(n)
FIN
