ALGORITHME CompterLettres
// EXERCICE 9 : nombre d'apparitions d'une lettre dans une phrase,
// position de sa premiere apparition et nombre de voyelles.
//   Longueur(ch)         : nombre de caracteres de ch
//   Extraire(ch, p, n)   : les n caracteres de ch a partir de la position p
//   Position(ch, s)      : position de la premiere occurrence de s dans ch
//                          (0 si s n'apparait pas dans ch)
CONSTANTES
   VOYELLES = "aeiouyAEIOUY"
VARIABLES
   phrase, lettre, c : Chaine
   i, nb, nbVoyelles : Entier
DEBUT
   ECRIRE("Entrez une phrase :")
   LIRE(phrase)
   ECRIRE("Quelle lettre cherchez-vous ?")
   LIRE(lettre)
   nb <- 0
   nbVoyelles <- 0
   POUR i <- 1 A Longueur(phrase) FAIRE
      c <- Extraire(phrase, i, 1)
      SI c = lettre ALORS
         nb <- nb + 1
      FINSI
      SI Position(VOYELLES, c) > 0 ALORS
         nbVoyelles <- nbVoyelles + 1
      FINSI
   FINPOUR
   ECRIRE("La lettre ", lettre, " apparait ", nb, " fois.")
   SI nb > 0 ALORS
      ECRIRE("Premiere apparition : position ", Position(phrase, lettre))
   SINON
      ECRIRE("La lettre ", lettre, " n'apparait pas.")
   FINSI
   ECRIRE("Nombre de voyelles : ", nbVoyelles)
FIN
