Variables :
    N, i sont des entiers
    note, S, M sont des nombres réels
Entrée :
    Afficher "Nombre de notes :"
    Saisir N
Initialisation :
    S prend la valeur 0
Traitement :
    Pour i allant de 1 à N
        Afficher "Note numéro ", i
        Saisir note
        S prend la valeur S + note
    Fin Pour
    M prend la valeur S / N
Sortie :
    Afficher "La moyenne est ", M
