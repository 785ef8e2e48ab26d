ALGORITHME Somme
{ Somme des n premiers entiers }
VAR
   n, i, s : ENTIER
DEBUT
   ECRIRE("Donner n : ")
   LIRE(n)
   s <- 0
   POUR i <- 1 A n FAIRE
      s <- s + i
   FINPOUR
   ECRIRE("La somme vaut ", s)
FIN
