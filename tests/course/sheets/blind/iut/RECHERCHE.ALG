ALGORITHME RechercheDichotomique
{ Recherche d'une valeur dans un tableau trie par dichotomie }
CONST
    N = 10
VAR
    T : TABLEAU[1..N] D'ENTIERS
    i, x, bas, haut, milieu, nbEtapes : ENTIER
    trouve : BOOLEEN
DEBUT
    { remplissage du tableau trie : 3, 6, 9, ..., 30 }
    POUR i DE 1 A N FAIRE
        T[i] <- 3 * i
    FINPOUR
    REPETER
        ECRIRE("Valeur cherchee (-1 pour terminer) :")
        LIRE(x)
        SI x <> -1 ALORS
            bas <- 1
            haut <- N
            trouve <- FAUX
            nbEtapes <- 0
            TANTQUE bas <= haut ET NON trouve FAIRE
                milieu <- (bas + haut) DIV 2
                nbEtapes <- nbEtapes + 1
                SI T[milieu] = x ALORS
                    trouve <- VRAI
                SINON
                    SI T[milieu] < x ALORS
                        bas <- milieu + 1
                    SINON
                        haut <- milieu - 1
                    FINSI
                FINSI
            FINTANTQUE
            SI trouve ALORS
                ECRIRE(x, " trouve a l'indice ", milieu, " en ", nbEtapes, " etapes")
            SINON
                ECRIRE(x, " absent du tableau (", nbEtapes, " etapes)")
            FINSI
        FINSI
    JUSQU'A x = -1
    ECRIRE("Fin de la recherche")
FIN
