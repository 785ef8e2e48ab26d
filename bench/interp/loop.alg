ALGORITHME Boucle
{ La somme de i MOD 7 pour i de 1 à dix millions }
VAR
   i, s : ENTIER
DEBUT
   s <- 0
   POUR i <- 1 A 10000000 FAIRE
      s <- s + i MOD 7
   FINPOUR
   ECRIRE(s)
FIN
