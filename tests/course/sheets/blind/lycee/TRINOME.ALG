// Résolution de l'équation a x² + b x + c = 0 (avec a non nul)

Variables :
    a, b, c, delta, x1, x2 sont des nombres réels
Entrée :
    Saisir a, b, c
Traitement et sortie :
    delta prend la valeur b^2 - 4*a*c
    Afficher "Discriminant : ", delta
    Si delta > 0 alors
        x1 prend la valeur (-b - racine(delta)) / (2*a)
        x2 prend la valeur (-b + racine(delta)) / (2*a)
        Afficher "Deux solutions :"
        Afficher "x1 = ", x1
        Afficher "x2 = ", x2
    Sinon
        Si delta = 0 alors
            x1 prend la valeur -b / (2*a)
            Afficher "Une solution double : ", x1
        Sinon
            Afficher "Pas de solution réelle"
        Fin Si
    Fin Si
Fin
