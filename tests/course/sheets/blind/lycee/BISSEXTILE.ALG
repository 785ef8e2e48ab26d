Variables
    annee est un entier
Entrée
    Afficher "Entrer une année :"
    Saisir annee
Traitement
    Si (annee mod 4 = 0 et annee mod 100 ≠ 0) ou annee mod 400 = 0 alors
        Afficher annee, " est une année bissextile"
    Sinon
        Afficher annee, " n'est pas une année bissextile"
    Fin Si
Fin
