Algorithme tableau
// exercice sur les tableaux : somme, moyenne, min, max, pairs, tri a bulles, recherche
Variables T : Tableau[1..8] d'entiers
          i, j, tmp, x, somme, petit, grand, nbPairs : entier
          trouve : booleen
          moy : reel
Debut
T ← [3, 8, 1, 9, 4, 7, 2, 5]
somme ← 0
nbPairs ← 0
petit ← T[1]
grand ← T[1]
Pour i ← 1 à 8 Faire
  somme ← somme + T[i]
  petit ← Min(petit, T[i])
  grand ← Max(grand, T[i])
  Si T[i] % 2 = 0 Alors
    nbPairs ← nbPairs + 1
  FinSi
FinPour
moy ← somme / 8
Ecrire("somme = ", somme)
Ecrire("moyenne = ", moy)
Ecrire("moyenne arrondie par defaut = ", Ent(moy))
Ecrire("min = ", petit, " et max = ", grand)
Ecrire("il y a ", nbPairs, " nombres pairs")
// tri a bulles
Pour i ← 1 à 7 Faire
  Pour j ← 1 à 8 - i Faire
    Si T[j] > T[j+1] Alors
      tmp ← T[j]
      T[j] ← T[j+1]
      T[j+1] ← tmp
    FinSi
  FinPour
FinPour
Ecrire("tableau trie :")
Pour i ← 1 à 8 Faire
  Ecrire(T[i])
FinPour
Ecrire("valeur a chercher ?")
Lire(x)
trouve ← faux
i ← 1
Tant que i <= 8 et non trouve faire
  Si T[i] = x alors
    trouve ← vrai
  sinon
    i ← i + 1
  finsi
fin tant que
Si trouve Alors
  Ecrire(x, " est a la position ", i, " du tableau trie")
Sinon
  Ecrire(x, " n'est pas dans le tableau")
FinSi
Fin
