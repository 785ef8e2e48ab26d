ALGORITHME Erreurs
{ Trois erreurs faites exprès, pour voir les messages du compilateur }
VAR
   n, i, s : ENTIER
DEBUT
   ECRIRE("Donner n : ")
   LIRE(n)
   s = 0
   POUR i <- 1 A n FAIRE
      s <- s + i
   FINPOUR
   ECRIRE("La somme vaut ", somme)
   n <- "dix"
FIN
