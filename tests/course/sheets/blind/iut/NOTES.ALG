ALGORITHME NotesClasse
{ Tableau d'enregistrements : saisie des élèves, moyenne de la classe
  et liste des élèves au-dessus de la moyenne }
CONST
    NB = 4
TYPE
    Eleve = STRUCTURE
        nom : CHAINE
        note : REEL
    FINSTRUCTURE
VAR
    classe : TABLEAU[1..NB] DE Eleve
    i, nbAuDessus : ENTIER
    somme, moyenne : REEL
DEBUT
    somme <- 0
    POUR i DE 1 A NB FAIRE
        ECRIRE("Nom de l'élève ", i, " :")
        LIRE(classe[i].nom)
        ECRIRE("Note de ", classe[i].nom, " :")
        LIRE(classe[i].note)
        somme <- somme + classe[i].note
    FINPOUR
    moyenne <- somme / NB
    ECRIRE("Moyenne de la classe : ", moyenne)
    ECRIRE("Élèves au-dessus de la moyenne :")
    nbAuDessus <- 0
    POUR i DE 1 A NB FAIRE
        SI classe[i].note > moyenne ALORS
            ECRIRE("- ", classe[i].nom, " (", classe[i].note, ")")
            nbAuDessus <- nbAuDessus + 1
        FINSI
    FINPOUR
    ECRIRE(nbAuDessus, " élève(s) sur ", NB)
FIN
