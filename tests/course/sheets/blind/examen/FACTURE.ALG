ALGORITHME Facture
// BTS - Épreuve d'algorithmique - Exercice 1 : établissement d'une facture client
// Remise de 5 % au-delà de 500 € HT, de 10 % au-delà de 1000 € HT. TVA à 20 %.

CONSTANTES
    TAUX_TVA = 0.20
    SEUIL1 = 500
    SEUIL2 = 1000

VARIABLES
    nbArticles, i, qte : ENTIER
    pu, montantLigne, totalHT, remise, netHT, tva, ttc : RÉEL
    designation : CHAÎNE

DÉBUT
    totalHT <- 0
    AFFICHER "Nombre d'articles :"
    SAISIR nbArticles
    POUR i DE 1 À nbArticles PAS DE 1 FAIRE
        AFFICHER "Désignation :"
        SAISIR designation
        AFFICHER "Quantité :"
        SAISIR qte
        AFFICHER "Prix unitaire HT :"
        SAISIR pu
        montantLigne <- qte * pu
        AFFICHER designation, " : ", qte, " x ", pu, " = ", montantLigne, " €"
        totalHT <- totalHT + montantLigne
    FIN POUR
    SI totalHT > SEUIL2 ALORS
        remise <- totalHT * 0.10
    SINON SI totalHT > SEUIL1 ALORS
        remise <- totalHT * 0.05
    SINON
        remise <- 0
    FIN SI
    netHT <- totalHT - remise
    tva <- netHT * TAUX_TVA
    ttc <- netHT + tva
    AFFICHER "Total HT : ", totalHT, " €"
    AFFICHER "Remise : ", remise, " €"
    AFFICHER "Net HT : ", netHT, " €"
    AFFICHER "TVA : ", tva, " €"
    AFFICHER "Net à payer TTC : ", ttc, " €"
FIN
