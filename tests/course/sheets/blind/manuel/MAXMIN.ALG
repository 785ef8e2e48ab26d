Algorithme RelevesTemperatures
// Exercice 5 : on saisit des températures (réelles) ; la saisie se termine
// par la valeur 999, qui n'est pas un relevé.
// On affiche le nombre de relevés, le maximum, le minimum et l'amplitude.
Constantes
   FIN_SAISIE = 999
Variables
   x, max, min : Réel
   nb : Entier
Début
   nb ← 0
   Écrire("Entrez une température (999 pour finir) :")
   Lire(x)
   TantQue x ≠ FIN_SAISIE Faire
      nb ← nb + 1
      Si nb = 1 Alors
         max ← x
         min ← x
      Sinon
         Si x > max Alors
            max ← x
         FinSi
         Si x < min Alors
            min ← x
         FinSi
      FinSi
      Écrire("Entrez une température (999 pour finir) :")
      Lire(x)
   FinTantQue
   Si nb = 0 Alors
      Écrire("Aucune température saisie.")
   Sinon
      Écrire("Nombre de relevés : ", nb)
      Écrire("Température maximale : ", max)
      Écrire("Température minimale : ", min)
      Écrire("Amplitude : ", max - min)
   FinSi
Fin
