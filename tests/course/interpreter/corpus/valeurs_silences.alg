ALGORITHME Silences
{ Vingt variables changent dans les tours non tracés : chacune garde sa
  dernière valeur jusqu'à la sortie de la boucle, un appel au milieu. }
VAR i, v1, v2, v3, v4, v5, v6, v7, v8, v9, v10, v11, v12, v13, v14, v15, v16, v17, v18, v19, v20 : ENTIER
PROCEDURE Ajouter(E/S x : ENTIER)
VAR k : ENTIER
DEBUT
   POUR k <- 1 A 3 FAIRE
      x <- x + k
   FINPOUR
FIN
DEBUT
   v1 <- 0
   v2 <- 0
   v3 <- 0
   v4 <- 0
   v5 <- 0
   v6 <- 0
   v7 <- 0
   v8 <- 0
   v9 <- 0
   v10 <- 0
   v11 <- 0
   v12 <- 0
   v13 <- 0
   v14 <- 0
   v15 <- 0
   v16 <- 0
   v17 <- 0
   v18 <- 0
   v19 <- 0
   v20 <- 0
   POUR i <- 1 A 6 FAIRE
      v1 <- v1 + i
      v2 <- v2 + i
      v3 <- v3 + i
      v4 <- v4 + i
      v5 <- v5 + i
      v6 <- v6 + i
      v7 <- v7 + i
      v8 <- v8 + i
      v9 <- v9 + i
      v10 <- v10 + i
      v11 <- v11 + i
      v12 <- v12 + i
      v13 <- v13 + i
      v14 <- v14 + i
      v15 <- v15 + i
      v16 <- v16 + i
      v17 <- v17 + i
      v18 <- v18 + i
      v19 <- v19 + i
      v20 <- v20 + i
      Ajouter(v2)
      v20 <- v1 * 2
   FINPOUR
   ECRIRE(v1, " ", v2, " ", v20)
FIN
