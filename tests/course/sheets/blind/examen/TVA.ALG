ALGORITHME CaisseTVA
/* Caisse enregistreuse : pour chaque article on saisit le code de sa catégorie
   puis son prix HT. Le code 0 termine la saisie.
   Catégories : 1 = taux normal 20 %, 2 = taux intermédiaire 10 %,
                3 = taux réduit 5,5 %, 4 = taux super-réduit 2,1 % */

VARIABLES
    code, nbArticles : ENTIER
    prixHT, taux, montantTVA, totalHT, totalTVA : RÉEL

DÉBUT
    totalHT ← 0
    totalTVA ← 0
    nbArticles ← 0
    AFFICHER("Code catégorie (0 pour terminer) :")
    SAISIR(code)
    TANT QUE code <> 0 FAIRE
        SELON code
            1 : taux ← 20
            2 : taux ← 10
            3 : taux ← 5.5
            4 : taux ← 2.1
            SINON taux ← -1
        FIN SELON
        SI taux < 0 ALORS
            AFFICHER("Code inconnu, article ignoré")
        SINON
            AFFICHER("Prix HT :")
            SAISIR(prixHT)
            montantTVA ← prixHT * taux / 100
            AFFICHER("TVA à ", taux, " % : ", montantTVA)
            totalHT ← totalHT + prixHT
            totalTVA ← totalTVA + montantTVA
            nbArticles ← nbArticles + 1
        FIN SI
        AFFICHER("Code catégorie (0 pour terminer) :")
        SAISIR(code)
    FIN TANT QUE
    AFFICHER("Nombre d'articles : ", nbArticles)
    AFFICHER("Total HT : ", totalHT)
    AFFICHER("Total TVA : ", totalTVA)
    AFFICHER("Total TTC : ", totalHT + totalTVA)
FIN
