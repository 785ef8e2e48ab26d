Algorithme Palindromes
// Fonctions prédéfinies sur les chaînes utilisées dans ce corrigé :
//   Longueur(ch)         : nombre de caractères de ch
//   SousChaîne(ch, i, l) : les l caractères de ch à partir du i-ème
//   Majuscule(ch)        : ch écrite en majuscules
//   Concat(ch1, ch2)     : ch1 suivie de ch2

Fonction Inverse(ch : chaîne) : chaîne
Var i : entier
    res : chaîne
Début
    res <- ""
    Pour i de 1 à Longueur(ch) faire
        res <- Concat(SousChaîne(ch, i, 1), res)
    FinPour
    Retourner res
Fin

Fonction EstPalindrome(ch : chaîne) : booléen
Var m : chaîne
Début
    m <- Majuscule(ch)
    Retourner m = Inverse(m)
Fin

Var mot : chaîne
    k : entier
Début
    Pour k de 1 à 2 faire
        Écrire("Entrez un mot :")
        Lire(mot)
        Écrire("En majuscules : ", Majuscule(mot))
        Écrire("À l'envers : ", Inverse(mot))
        Écrire("Palindrome : ", EstPalindrome(mot))
    FinPour
Fin
