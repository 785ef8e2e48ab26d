Variables :
    n, d sont des entiers
    premier est un booléen
Entrée :
    Afficher "Entrer un entier n supérieur ou égal à 2 :"
    Lire n
Initialisation :
    premier prend la valeur VRAI
    d prend la valeur 2
Traitement :
    Tant que d * d ≤ n et premier = VRAI
        Si n mod d = 0 alors
            premier prend la valeur FAUX
        Fin Si
        d prend la valeur d + 1
    Fin Tant que
Sortie :
    Si premier = VRAI alors
        Afficher n, " est un nombre premier"
    Sinon
        Afficher n, " n'est pas premier, il est divisible par ", d - 1
    Fin Si
Fin
