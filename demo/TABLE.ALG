ALGORITHME Table
{ La table de multiplication d'un entier }
CONST
   TAILLE = 10
VAR
   n, i : ENTIER
DEBUT
   ECRIRE("Quelle table ? ")
   LIRE(n)
   POUR i <- 1 A TAILLE FAIRE
      ECRIRE(n, " x ", i, " = ", n * i)
   FINPOUR
FIN
