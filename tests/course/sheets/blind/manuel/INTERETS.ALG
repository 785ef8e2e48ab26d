Algorithme InteretsComposes
// Exercice 14 : un capital est placé à intérêts composés.
// On affiche sa valeur après 1, 2 et 3 ans, puis le nombre d'années
// nécessaires pour que le capital double.
Variables
   capital, taux, c : Reel
   annees : Entier
Debut
   Ecrire("Capital place (en euros) :")
   Lire(capital)
   Ecrire("Taux annuel (en %) :")
   Lire(taux)
   c <- capital
   Pour annees <- 1 a 3 Faire
      c <- c * (1 + taux / 100)
      Ecrire("Apres ", annees, " an(s) : ", c, " euros")
   FinPour
   c <- capital
   annees <- 0
   TantQue c < 2 * capital Faire
      c <- c * (1 + taux / 100)
      annees <- annees + 1
   FinTantQue
   Ecrire("Le capital a double au bout de ", annees, " ans.")
   Ecrire("Il vaut alors ", c, " euros.")
Fin
