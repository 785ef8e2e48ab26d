ALGORITHME CribleEratosthene
// Affiche les nombres premiers inférieurs ou égaux à N (N <= 100)
// par la méthode du crible d'Eratosthène

CONST
   MAX = 100

VAR
   premier : TABLEAU[2..MAX] DE BOOLEEN
   n, i, nb : ENTIER

PROCEDURE Barrer(E/S premier : TABLEAU[2..MAX] DE BOOLEEN, E i : ENTIER, E n : ENTIER)
VAR
   j : ENTIER
DEBUT
   j <- i * i
   TANTQUE j <= n FAIRE
      premier[j] <- FAUX
      j <- j + i
   FINTANTQUE
FIN

DEBUT
   LIRE n
   POUR i <- 2 A n FAIRE
      premier[i] <- VRAI
   FINPOUR
   i <- 2
   TANTQUE i * i <= n FAIRE
      SI premier[i] ALORS
         Barrer(premier, i, n)
      FINSI
      i <- i + 1
   FINTANTQUE
   nb <- 0
   POUR i <- 2 A n FAIRE
      SI premier[i] ALORS
         nb <- nb + 1
         ECRIRE nb, " : ", i
      FINSI
   FINPOUR
   ECRIRE "Il y a ", nb, " nombres premiers inférieurs ou égaux à ", n
   ECRIRE n, " est premier : ", premier[n]
FIN
