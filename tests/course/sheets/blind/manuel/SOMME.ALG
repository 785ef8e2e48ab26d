Algorithme SommeMoyenne
// Exercice 1 : on saisit n entiers ; on affiche leur somme, leur moyenne
// et le nombre de valeurs paires parmi elles.
Variables
   n, i, x, somme, nbPairs : Entier
   moyenne : Réel
Début
   Écrire("Combien de nombres voulez-vous saisir ?")
   Lire(n)
   somme <- 0
   nbPairs <- 0
   Pour i <- 1 à n Faire
      Écrire("Nombre ", i, " :")
      Lire(x)
      somme <- somme + x
      Si x mod 2 = 0 Alors
         nbPairs <- nbPairs + 1
      FinSi
   FinPour
   Écrire("Somme : ", somme)
   Si n > 0 Alors
      moyenne <- somme / n
      Écrire("Moyenne : ", moyenne)
   Sinon
      Écrire("Aucune valeur saisie, pas de moyenne.")
   FinSi
   Écrire("Nombre de valeurs paires : ", nbPairs)
Fin
