ALGORITHME Matrice
{ Somme de chaque ligne d'une matrice de 2 lignes et 3 colonnes, et somme de tout }
VAR
   m : TABLEAU[1..2, 1..3] DE ENTIER
   i, j, ligne, total : ENTIER
DEBUT
   POUR i <- 1 A 2 FAIRE
      POUR j <- 1 A 3 FAIRE
         ECRIRE("m[", i, ", ", j, "] = ")
         LIRE(m[i, j])
      FINPOUR
   FINPOUR
   total <- 0
   POUR i <- 1 A 2 FAIRE
      ligne <- 0
      POUR j <- 1 A 3 FAIRE
         ligne <- ligne + m[i, j]
      FINPOUR
      ECRIRE("Somme de la ligne ", i, " : ", ligne)
      total <- total + ligne
   FINPOUR
   ECRIRE("Somme de la matrice : ", total)
FIN
