// Exercice 7.4 : l'utilisateur choisit le nombre de valeurs ; le tableau
// est redimensionné, puis on cherche la plus grande et la plus petite
// valeur ainsi que leur rang.
Variables Nb, i, PosMax, PosMin en Numérique
Tableau T() en Numérique
Debut
Ecrire "Combien de valeurs voulez-vous saisir ?"
Lire Nb
Redim T(Nb - 1)
Pour i ← 0 à Nb - 1
  Ecrire "Entrez la valeur n°", i + 1
  Lire T(i)
i Suivant
PosMax ← 0
PosMin ← 0
Pour i ← 1 à Nb - 1
  Si T(i) > T(PosMax) Alors
    PosMax ← i
  SinonSi T(i) < T(PosMin) Alors
    PosMin ← i
  Finsi
i Suivant
Ecrire "La plus grande valeur est ", T(PosMax), " (valeur n°", PosMax + 1, ")"
Ecrire "La plus petite valeur est ", T(PosMin), " (valeur n°", PosMin + 1, ")"
Fin
