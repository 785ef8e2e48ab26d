ALGORITHME CasesMuettes
{ Des cases de tableaux changées dans les tours non tracés : deux fois la
  même case, une case d'un tableau à deux dimensions, des cases données à un
  module par référence, le tableau local d'un module récursif. }
CONST N = 8
VAR t : TABLEAU[1..N] DE ENTIER
    g : TABLEAU[0..2, 1..3] DE REEL
    i, j, x : ENTIER
PROCEDURE Echanger(E/S a, b : ENTIER)
VAR c : ENTIER
DEBUT
   c <- a
   a <- b
   b <- c
FIN
FONCTION Somme(k : ENTIER) : ENTIER
VAR u : TABLEAU[1..3] DE ENTIER
    m : ENTIER
DEBUT
   POUR m <- 1 A 3 FAIRE
      u[m] <- k * m
      u[m] <- u[m] + 1
   FINPOUR
   SI k <= 1 ALORS
      RETOURNER u[1] + u[2] + u[3]
   FINSI
   RETOURNER u[3] + Somme(k - 1)
FIN
DEBUT
   POUR i <- 1 A N FAIRE
      t[i] <- (i * 5) MOD 8
   FINPOUR
   POUR i <- N - 1 A 1 PAS -1 FAIRE
      POUR j <- 1 A i FAIRE
         SI t[j] > t[j + 1] ALORS
            x <- t[j]
            t[j] <- t[j + 1]
            t[j + 1] <- x
         FINSI
      FINPOUR
   FINPOUR
   g[0, 3] <- 0
   POUR i <- 1 A 6 FAIRE
      g[i MOD 3, 1 + i MOD 2] <- i / 4
      g[0, 3] <- g[0, 3] + 0.5
   FINPOUR
   POUR i <- 1 A 4 FAIRE
      Echanger(t[1], t[i + 1])
      t[2] <- Somme(i)
   FINPOUR
   POUR i <- 1 A N FAIRE
      ECRIRE(t[i])
   FINPOUR
FIN
