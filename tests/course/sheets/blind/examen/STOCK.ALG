ALGORITHME GestionStock
// Cas "Quincaillerie" - Dossier 2 : mise à jour du stock et liste des articles à commander

CONSTANTES
    NB = 5

VARIABLES
    ref, stock, seuil : TABLEAU[1..NB] DE ENTIER
    prix : TABLEAU[1..NB] DE RÉEL
    i, r, qte, pos, nbAlertes : ENTIER
    valeur : RÉEL

DÉBUT
    // état du stock en début de journée
    ref[1] ← 101
    stock[1] ← 40
    seuil[1] ← 10
    prix[1] ← 2.5
    ref[2] ← 102
    stock[2] ← 15
    seuil[2] ← 20
    prix[2] ← 12.9
    ref[3] ← 205
    stock[3] ← 8
    seuil[3] ← 5
    prix[3] ← 45
    ref[4] ← 310
    stock[4] ← 120
    seuil[4] ← 50
    prix[4] ← 0.35
    ref[5] ← 415
    stock[5] ← 3
    seuil[5] ← 2
    prix[5] ← 199.99

    // saisie des mouvements : quantité positive = entrée, négative = sortie
    AFFICHER "Référence (0 pour terminer) :"
    SAISIR r
    TANT QUE r <> 0 FAIRE
        pos ← 0
        POUR i DE 1 À NB FAIRE
            SI ref[i] = r ALORS
                pos ← i
            FIN SI
        FIN POUR
        SI pos = 0 ALORS
            AFFICHER "Référence ", r, " inconnue"
        SINON
            AFFICHER "Quantité du mouvement :"
            SAISIR qte
            SI stock[pos] + qte < 0 ALORS
                AFFICHER "Stock insuffisant : il reste ", stock[pos], " unités"
            SINON
                stock[pos] ← stock[pos] + qte
                AFFICHER "Nouveau stock de ", r, " : ", stock[pos]
            FIN SI
        FIN SI
        AFFICHER "Référence (0 pour terminer) :"
        SAISIR r
    FIN TANT QUE

    // bilan de fin de journée
    nbAlertes ← 0
    valeur ← 0
    POUR i DE 1 À NB FAIRE
        valeur ← valeur + stock[i] * prix[i]
        SI stock[i] < seuil[i] ALORS
            AFFICHER "Article ", ref[i], " : ", stock[i], " en stock (seuil ", seuil[i], ") - A COMMANDER"
            nbAlertes ← nbAlertes + 1
        FIN SI
    FIN POUR
    AFFICHER "Nombre d'articles à commander : ", nbAlertes
    AFFICHER "Valeur du stock : ", valeur
FIN
