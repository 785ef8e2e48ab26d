Algorithme Palindromes
// Exercice 8 : un mot est un palindrome s'il se lit de la même façon
// dans les deux sens, sans tenir compte des majuscules (Kayak, Radar...).
// Fonctions prédéfinies utilisées :
//   Longueur(ch)           : nombre de caractères de ch
//   SousChaîne(ch, p, n)   : les n caractères de ch à partir de la position p
//   Concaténer(ch1, ch2)   : ch1 suivie de ch2
//   Majuscule(ch)          : ch écrite en majuscules

Fonction Inverse(ch : Chaîne) : Chaîne
Variables
   i : Entier
   res : Chaîne
Début
   res ← ""
   Pour i ← Longueur(ch) à 1 Pas -1 Faire
      res ← Concaténer(res, SousChaîne(ch, i, 1))
   FinPour
   Retourne res
FinFonction

Fonction EstPalindrome(ch : Chaîne) : Booléen
Variables
   mot : Chaîne
Début
   mot ← Majuscule(ch)
   Retourne mot = Inverse(mot)
FinFonction

Variables
   mot : Chaîne
   k : Entier
Début
   Pour k ← 1 à 3 Faire
      Écrire("Entrez un mot :")
      Lire(mot)
      Écrire("À l'envers : ", Inverse(mot))
      Si EstPalindrome(mot) Alors
         Écrire(mot, " est un palindrome.")
      Sinon
         Écrire(mot, " n'est pas un palindrome.")
      FinSi
   FinPour
Fin
