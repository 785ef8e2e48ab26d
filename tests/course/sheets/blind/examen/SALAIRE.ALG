ALGORITHME Paie
{ Exercice 3 : calcul des salaires de la semaine.
  Heures au-delà de 35 h majorées de 25 % jusqu'à 43 h, de 50 % au-delà.
  Les cotisations salariales représentent 22 % du brut. }

CONSTANTES
    DUREE_LEGALE = 35
    LIMITE_25 = 43
    TAUX_CHARGES = 0.22

VARIABLES
    nbSalaries, i : ENTIER
    nom : CHAÎNE
    heures, tauxHoraire, hs25, hs50, brut, net, masse : RÉEL

DÉBUT
    masse <- 0
    AFFICHER "Nombre de salariés :"
    SAISIR nbSalaries
    POUR i DE 1 À nbSalaries FAIRE
        AFFICHER "Nom du salarié :"
        SAISIR nom
        AFFICHER "Heures travaillées :"
        SAISIR heures
        AFFICHER "Taux horaire :"
        SAISIR tauxHoraire
        SI heures <= DUREE_LEGALE ALORS
            hs25 <- 0
            hs50 <- 0
        SINON SI heures <= LIMITE_25 ALORS
            hs25 <- heures - DUREE_LEGALE
            hs50 <- 0
        SINON
            hs25 <- LIMITE_25 - DUREE_LEGALE
            hs50 <- heures - LIMITE_25
        FIN SI
        brut <- (heures - hs25 - hs50) * tauxHoraire + hs25 * tauxHoraire * 1.25 + hs50 * tauxHoraire * 1.5
        net <- brut * (1 - TAUX_CHARGES)
        AFFICHER nom, " : brut = ", brut, " ; net = ", net
        masse <- masse + brut
    FIN POUR
    AFFICHER "Masse salariale brute : ", masse
    AFFICHER "Salaire brut moyen : ", masse / nbSalaries
FIN
