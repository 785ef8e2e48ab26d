// Une ville compte 1000 habitants en 2024.
// Sa population augmente de 5 % par an.
// Au bout de combien d'années dépasse-t-elle un seuil donné ?
Variables :
    n est un entier
    u, s sont des nombres réels
Début
    Afficher "Seuil à atteindre ?"
    Saisir s
    u prend la valeur 1000
    n prend la valeur 0
    Tant que u < s
        u prend la valeur u × 1.05
        n prend la valeur n + 1
    Fin Tant que
    Afficher "Seuil dépassé au bout de ", n, " ans"
    Afficher "Population : ", u
Fin
