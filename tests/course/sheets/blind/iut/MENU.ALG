ALGORITHME Calculatrice
// Petite calculatrice : menu affiche tant que l'utilisateur ne choisit pas 0
VAR
    choix : ENTIER
    a, b : REEL
DEBUT
    REPETER
        ECRIRE("1 - Addition")
        ECRIRE("2 - Produit")
        ECRIRE("3 - Carre")
        ECRIRE("0 - Quitter")
        ECRIRE("Votre choix :")
        LIRE(choix)
        SELON choix
            CAS 1 :
                ECRIRE("a = ?")
                LIRE(a)
                ECRIRE("b = ?")
                LIRE(b)
                ECRIRE("a + b = ", a + b)
            CAS 2 :
                ECRIRE("a = ?")
                LIRE(a)
                ECRIRE("b = ?")
                LIRE(b)
                ECRIRE("a * b = ", a * b)
            CAS 3 :
                ECRIRE("a = ?")
                LIRE(a)
                ECRIRE("a au carre = ", a * a)
            CAS 0 :
                ECRIRE("Au revoir")
            SINON
                ECRIRE("Choix invalide")
        FINSELON
    JUSQU'A choix = 0
FIN
