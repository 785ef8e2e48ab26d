Algorithme InversionTableau
{ Lit n entiers, les range dans un tableau, inverse l'ordre des
  éléments du tableau puis affiche le tableau obtenu }

Constantes
   NMAX = 50

Types
   TabEntiers = tableau[1..NMAX] d'entiers

Variables
   t : TabEntiers
   n : entier

Procédure saisirTableau(S t : TabEntiers, S n : entier)
Variables
   i : entier
Début
   Lire(n)
   Pour i de 1 à n faire
      Lire(t[i])
   FinPour
Fin

Procédure echanger(E/S a : entier, E/S b : entier)
Variables
   aux : entier
Début
   aux ← a
   a ← b
   b ← aux
Fin

Procédure inverser(E/S t : TabEntiers, E n : entier)
Variables
   i : entier
Début
   Pour i de 1 à n div 2 faire
      echanger(t[i], t[n - i + 1])
   FinPour
Fin

Procédure afficherTableau(E t : TabEntiers, E n : entier)
Variables
   i : entier
Début
   Pour i de 1 à n faire
      Ecrire("t[", i, "] = ", t[i])
   FinPour
Fin

Début
   saisirTableau(t, n)
   inverser(t, n)
   afficherTableau(t, n)
Fin
