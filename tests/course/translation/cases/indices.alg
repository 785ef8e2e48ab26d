ALGORITHME Indices
VAR
   t : TABLEAU[1..3] DE ENTIER
   m : TABLEAU[1..2, 0..1] DE ENTIER
   i : ENTIER

PROCEDURE Remplir(VAR v : TABLEAU DE ENTIER)
VAR k : ENTIER
DEBUT
   POUR k <- 1 A 4
      v[k] <- k
   FINPOUR
FIN

// avance i, que l'algorithme prend pour indice
FONCTION Suivant() : ENTIER
DEBUT
   i <- i + 1
   RETOURNER 10 * i
FIN

FONCTION Avancer(VAR k : ENTIER) : ENTIER
DEBUT
   k <- k - 1
   RETOURNER k
FIN

DEBUT
   // la case est choisie avant l'appel qui change son indice
   i <- 1
   t[i] <- Suivant()
   m[i, i - 1] <- Avancer(i) + 5
   ECRIRE(t[1], " ", m[2, 1], " ", i)
   m[2, 1] <- 3
   ECRIRE(m[2, 1])
   ECRIRE("case vide : ")
   i <- 2
   SI i = 3 ALORS
      ECRIRE(t[i])
   FINSI
   Remplir(t)
FIN
