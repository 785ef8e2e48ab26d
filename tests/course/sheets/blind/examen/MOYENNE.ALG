ALGORITHME MoyenneClasse
// Saisie des notes d'un devoir, terminée par -1. Les notes hors de [0 ; 20] sont refusées.

VARIABLES
    note, somme, moy, meilleure : RÉEL
    nbNotes, nbRecus : ENTIER

DÉBUT
    somme ← 0
    nbNotes ← 0
    nbRecus ← 0
    meilleure ← 0
    ÉCRIRE "Saisir une note (-1 pour finir) :"
    LIRE note
    TANT QUE note ≠ -1 FAIRE
        SI note < 0 OU note > 20 ALORS
            ÉCRIRE "Note invalide !"
        SINON
            somme ← somme + note
            nbNotes ← nbNotes + 1
            SI note >= 10 ALORS
                nbRecus ← nbRecus + 1
            FIN SI
            SI note > meilleure ALORS
                meilleure ← note
            FIN SI
        FIN SI
        ÉCRIRE "Saisir une note (-1 pour finir) :"
        LIRE note
    FIN TANT QUE
    SI nbNotes = 0 ALORS
        ÉCRIRE "Aucune note saisie"
    SINON
        moy ← somme / nbNotes
        ÉCRIRE "Nombre de notes : ", nbNotes
        ÉCRIRE "Moyenne : ", moy
        ÉCRIRE "Meilleure note : ", meilleure
        ÉCRIRE "Taux de réussite : ", nbRecus * 100 / nbNotes, " %"
        SI moy >= 16 ALORS
            ÉCRIRE "Appréciation : très bien"
        SINON SI moy >= 14 ALORS
            ÉCRIRE "Appréciation : bien"
        SINON SI moy >= 12 ALORS
            ÉCRIRE "Appréciation : assez bien"
        SINON SI moy >= 10 ALORS
            ÉCRIRE "Appréciation : passable"
        SINON
            ÉCRIRE "Appréciation : insuffisant"
        FIN SI
    FIN SI
FIN
