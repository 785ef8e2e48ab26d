ALGORITHME Pgcd
{ Plus grand commun diviseur de deux entiers, par l'algorithme d'Euclide }
VAR
   x, y, a, b, r : ENTIER
DEBUT
   ECRIRE("Donner deux entiers positifs, un par ligne :")
   LIRE(x, y)
   a <- x
   b <- y
   { pgcd(a, b) = pgcd(b, a MOD b), jusqu'à un reste nul }
   TANTQUE b <> 0 FAIRE
      r <- a MOD b
      a <- b
      b <- r
   FINTANTQUE
   ECRIRE("Le PGCD de ", x, " et ", y, " vaut ", a)
FIN
