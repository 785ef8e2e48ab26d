Algorithme compter_voyelles
/* on met la phrase en majuscules puis on regarde chaque lettre
   (y compte comme une voyelle) */
Variables phrase, maj, c : chaine
          i, nbv, nbesp : entier
Debut
   Ecrire("Entrez une phrase :")
   Lire(phrase)
   maj <- Majuscule(phrase)
   nbv <- 0
   nbesp <- 0
   Pour i <- 1 a Longueur(maj) faire
      c <- SousChaîne(maj, i, 1)
      Si c = "A" ou c = "E" ou c = "I" ou c = "O" ou c = "U" ou c = "Y" Alors
         nbv <- nbv + 1
      Sinon si c = " " Alors
         nbesp <- nbesp + 1
      FinSi
   FinPour
   Ecrire("En majuscules : " , maj)
   Ecrire("Nombre de caracteres : " , Longueur(phrase))
   Ecrire("Nombre de voyelles : " , nbv)
   Ecrire("Nombre de consonnes : " , Longueur(phrase) - nbv - nbesp)
   Ecrire("Nombre de mots : " , nbesp + 1)
Fin
