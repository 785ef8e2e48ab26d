// Exercice 8.2 : tri par sélection d'un tableau de 8 nombres.
// À chaque tour, on cherche le plus petit élément de la partie non triée
// et on l'échange avec le premier élément de cette partie.
Variables i, j, posmini, temp en Numérique
Tableau T(7) en Numérique
Début
Pour i ← 0 à 7
  Ecrire "Nombre ", i + 1, " :"
  Lire T(i)
i Suivant
Pour i ← 0 à 6
  posmini ← i
  Pour j ← i + 1 à 7
    Si T(j) < T(posmini) Alors
      posmini ← j
    Finsi
  j suivant
  temp ← T(posmini)
  T(posmini) ← T(i)
  T(i) ← temp
i suivant
Ecrire "Tableau trié :"
Pour i ← 0 à 7
  Ecrire "T(", i, ") = ", T(i)
i Suivant
Fin
