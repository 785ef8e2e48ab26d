Variables :
    n, i et S sont des entiers naturels
Entrée :
    Saisir n
Initialisation :
    S prend la valeur 0
Traitement :
    Pour i allant de 1 à n
        S prend la valeur S + i
    Fin Pour
Sortie :
    Afficher S
