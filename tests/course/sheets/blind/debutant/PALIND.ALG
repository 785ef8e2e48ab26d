Algorithme palindrome
// un mot est un palindrome s'il se lit pareil dans les deux sens (radar, kayak...)
Variables mot, inverse : chaine
          i, k : entier
          estPal : booleen
Debut
Pour k <- 1 a 3 faire
  Ecrire("mot numero " , k , " ?")
  Lire(mot)
  mot <- Majuscule(mot)
  inverse <- ""
  Pour i <- Longueur(mot) a 1 pas -1 faire
     inverse <- inverse & SousChaîne(mot, i, 1)
  FinPour
  estPal <- (mot = inverse)
  Ecrire(mot , " a l'envers : " , inverse)
  Ecrire("palindrome : " , estPal)
FinPour
Fin
