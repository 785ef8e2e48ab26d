Algorithme : PGCD de deux entiers par soustractions successives

Variables
    a, b : entiers
Début
    Afficher "Donner le premier nombre :"
    Lire a
    Afficher "Donner le second nombre :"
    Lire b
    Tant que a ≠ b faire
        Si a > b alors
            a ← a - b
        Sinon
            b ← b - a
        Fin Si
    Fin Tant que
    Afficher "Le PGCD est ", a
Fin
