Algorithme Chiffres
{ Exercice 4 : fonctions récursives sur les chiffres d'un entier n >= 0 }
Variables
   k, i, n : entier

Fonction nbChiffres(E n : entier) : entier
Début
   Si n < 10 alors retourner 1 Sinon retourner 1 + nbChiffres(n div 10) FinSi
Fin

Fonction sommeChiffres(E n : entier) : entier
Début
   Si n < 10 alors retourner n Sinon retourner n mod 10 + sommeChiffres(n div 10) FinSi
Fin

{ miroir(n, 0) renvoie n écrit à l'envers ; acc accumule les chiffres déjà lus }
Fonction miroir(E n : entier, E acc : entier) : entier
Début
   Si n = 0 alors retourner acc Sinon retourner miroir(n div 10, acc * 10 + n mod 10) FinSi
Fin

{ racine numérique : on somme les chiffres jusqu'à obtenir un seul chiffre }
Fonction racineNum(E n : entier) : entier
Début
   Si n < 10 alors retourner n Sinon retourner racineNum(sommeChiffres(n)) FinSi
Fin

Début
   Lire(k)
   Pour i de 1 à k faire
      Lire(n)
      Écrire(n, " : ", nbChiffres(n), " chiffre(s), somme ", sommeChiffres(n), ", miroir ", miroir(n, 0))
      Écrire("   palindrome : ", miroir(n, 0) = n, ", racine numérique : ", racineNum(n))
   FinPour
Fin
