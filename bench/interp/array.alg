ALGORITHME Tri
{ Tri à bulles de 3000 entiers : deux boucles imbriquées sur un tableau }
CONST
   N = 3000
VAR
   t : TABLEAU[1..N] DE ENTIER
   i, j, x, s : ENTIER
DEBUT
   POUR i <- 1 A N FAIRE
      t[i] <- (i * 7919) MOD 3001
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
   s <- 0
   POUR i <- 1 A N FAIRE
      s <- s + t[i] * i
   FINPOUR
   ECRIRE(t[1], " ", t[N], " ", s)
FIN
