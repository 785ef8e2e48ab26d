ALGORITHME Chaines
{ Les chaînes : lecture, parcours, caractères, comparaison }
VAR
   mot, envers : CHAINE
   i, voyelles : ENTIER
   c : CARACTERE
DEBUT
   ECRIRE("Un mot : ")
   LIRE(mot)
   envers <- ""
   voyelles <- 0
   POUR i <- LONGUEUR(mot) A 1 PAS -1 FAIRE
      c <- mot[i]
      envers <- envers + c
      SI c = 'a' OU c = 'e' OU c = 'i' OU c = 'o' OU c = 'u' ALORS
         voyelles <- voyelles + 1
      FINSI
   FINPOUR
   ECRIRE("À l'envers : ", envers, " ; voyelles : ", voyelles)
   SI mot = envers ALORS
      ECRIRE("C'est un palindrome")
   SINONSI mot < envers ALORS
      ECRIRE(mot, " vient avant ", envers)
   SINON
      ECRIRE(mot, " vient après ", envers)
   FINSI
   mot[1] <- 'X'
   ECRIRE("Avec un X : ", mot)
FIN
