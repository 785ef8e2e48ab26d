Algorithme RechercheDichotomique
// Exercice 12 : recherche dichotomique dans un tableau trié.
// Le tableau contient les multiples de 7 : 7, 14, 21, ..., 70.
// On compte aussi le nombre de passages dans la boucle.
Constantes
   N = 10
Variables
   T : Tableau[1..N] de Entier
   x, g, d, m, i, k, etapes : Entier
   trouve : Booléen
Début
   Pour i ← 1 à N Faire
      T[i] ← 7 * i
   FinPour
   Pour k ← 1 à 2 Faire
      Écrire("Valeur recherchée :")
      Lire(x)
      g ← 1
      d ← N
      etapes ← 0
      trouve ← Faux
      TantQue (g ≤ d) ET (NON trouve) Faire
         etapes ← etapes + 1
         m ← (g + d) div 2
         Si T[m] = x Alors
            trouve ← Vrai
         Sinon
            Si T[m] < x Alors
               g ← m + 1
            Sinon
               d ← m - 1
            FinSi
         FinSi
      FinTantQue
      Si trouve Alors
         Écrire(x, " se trouve à l'indice ", m, " (", etapes, " étapes)")
      Sinon
         Écrire(x, " n'est pas dans le tableau (", etapes, " étapes)")
      FinSi
   FinPour
Fin
