Algorithme : table de multiplication
Variables
    n, i : entiers
Début
    Afficher "Quelle table ?"
    Lire n
    Pour i allant de 1 à 10 faire
        Afficher n, " x ", i, " = ", n * i
    Fin Pour
Fin
