ALGORITHME Voyelles
{ Compte les voyelles d'un mot, puis dit si c'est un palindrome }
VAR
   mot : CHAINE
   c : CARACTERE
   voyelles : CHAINE
   i, j, n, nb : ENTIER
   palindrome : BOOLEEN
DEBUT
   ECRIRE("Donner un mot en minuscules : ")
   LIRE(mot)
   n <- LONGUEUR(mot)
   { Les voyelles accentuées du français comptent aussi : « été » en a deux }
   voyelles <- "aeiouyàâäéèêëîïôöùûüÿ"
   nb <- 0
   POUR i <- 1 A n FAIRE
      c <- mot[i]
      POUR j <- 1 A LONGUEUR(voyelles) FAIRE
         SI c = voyelles[j] ALORS
            nb <- nb + 1
         FINSI
      FINPOUR
   FINPOUR
   ECRIRE(mot, " a ", nb, " voyelle(s)")
   { Un palindrome se lit de même dans les deux sens : ressasser, kayak }
   palindrome <- VRAI
   POUR i <- 1 A n DIV 2 FAIRE
      SI mot[i] <> mot[n + 1 - i] ALORS
         palindrome <- FAUX
      FINSI
   FINPOUR
   SI palindrome ALORS
      ECRIRE(mot, " est un palindrome")
   SINON
      ECRIRE(mot, " n'est pas un palindrome")
   FINSI
FIN
