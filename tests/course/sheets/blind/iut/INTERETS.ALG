ALGORITHME InteretsComposes
// Placement d'un capital a interets composes
VAR
    capital, c, taux : REEL
    annee, duree : ENTIER
DEBUT
    ECRIRE("Capital initial :")
    LIRE(capital)
    ECRIRE("Taux annuel en % :")
    LIRE(taux)
    ECRIRE("Duree du placement (annees) :")
    LIRE(duree)
    c <- capital
    POUR annee DE 1 A duree FAIRE
        c <- c * (1 + taux / 100)
        ECRIRE("Annee ", annee, " : ", c)
    FINPOUR
    // temps necessaire pour doubler le capital
    c <- capital
    annee <- 0
    TANTQUE c < 2 * capital FAIRE
        c <- c * (1 + taux / 100)
        annee <- annee + 1
    FINTANTQUE
    ECRIRE("Le capital double au bout de ", annee, " ans")
FIN
