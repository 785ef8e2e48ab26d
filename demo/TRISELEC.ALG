ALGORITHME TriSelection
{ Tri par sélection : à chaque tour, le plus petit des éléments
  qui restent vient prendre la première place libre }
VAR
   t : TABLEAU[1..5] DE ENTIER
   i, j, imin, tmp : ENTIER
DEBUT
   ECRIRE("Donner 5 entiers, un par ligne :")
   POUR i <- 1 A 5 FAIRE
      LIRE(t[i])
   FINPOUR
   POUR i <- 1 A 4 FAIRE
      imin <- i
      POUR j <- i + 1 A 5 FAIRE
         SI t[j] < t[imin] ALORS
            imin <- j
         FINSI
      FINPOUR
      SI imin <> i ALORS
         tmp <- t[i]
         t[i] <- t[imin]
         t[imin] <- tmp
      FINSI
   FINPOUR
   ECRIRE("Dans l'ordre croissant :")
   POUR i <- 1 A 5 FAIRE
      ECRIRE(t[i])
   FINPOUR
FIN
