Algorithme RechercheDichotomique
{ Exercice 1 : recherche d'une valeur dans un tableau trié par ordre croissant,
  version récursive. On vérifie d'abord que le tableau est trié. }
Types
   Tab = tableau[1..50] d'entiers
Variables
   T : Tab
   n, k, i, x, p : entier

Fonction estTrie(E T : Tab, E n : entier) : booléen
Variables
   i : entier
   ok : booléen
Début
   ok ← vrai
   Pour i de 1 à n - 1 faire
      Si T[i] > T[i + 1] alors ok ← faux FinSi
   FinPour
   retourner ok
Fin

{ renvoie l'indice de x dans T[g..d], 0 si x n'y figure pas }
Fonction dicho(E T : Tab, E x : entier, E g : entier, E d : entier) : entier
Variables
   m : entier
Début
   Si g > d alors retourner 0 FinSi
   m ← (g + d) div 2
   Si T[m] = x alors
      retourner m
   Sinon
      Si x < T[m] alors
         retourner dicho(T, x, g, m - 1)
      Sinon
         retourner dicho(T, x, m + 1, d)
      FinSi
   FinSi
Fin

Début
   Lire(n)
   Pour i de 1 à n faire Lire(T[i]) FinPour
   Écrire("Tableau trié : ", estTrie(T, n))
   Lire(k)
   Pour i de 1 à k faire
      Lire(x)
      p ← dicho(T, x, 1, n)
      Si p = 0 alors
         Écrire(x, " est absent du tableau")
      Sinon
         Écrire(x, " est à l'indice ", p)
      FinSi
   FinPour
Fin
