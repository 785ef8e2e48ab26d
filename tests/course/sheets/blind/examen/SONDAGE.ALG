ALGORITHME Sondage
/* Dépouillement d'un sondage : pour chaque personne on saisit son âge
   puis sa réponse (1 = oui, 2 = non, 3 = sans avis). Un âge égal à 0 arrête la saisie.
   Une réponse invalide est comptée "sans avis". */

VARIABLES
    age, reponse, nbOui, nbNon, nbSansAvis, nbTotal, nbMineurs, sommeAges : ENTIER

DÉBUT
    nbOui <- 0
    nbNon <- 0
    nbSansAvis <- 0
    nbTotal <- 0
    nbMineurs <- 0
    sommeAges <- 0
    AFFICHER "Age de la personne (0 pour arrêter) :"
    SAISIR age
    TANT QUE age > 0 FAIRE
        AFFICHER "Réponse (1 = oui, 2 = non, 3 = sans avis) :"
        SAISIR reponse
        SELON reponse FAIRE
            CAS 1 : nbOui <- nbOui + 1
            CAS 2 : nbNon <- nbNon + 1
            CAS 3 : nbSansAvis <- nbSansAvis + 1
            SINON :
                AFFICHER "Réponse invalide, comptée sans avis"
                nbSansAvis <- nbSansAvis + 1
        FIN SELON
        nbTotal <- nbTotal + 1
        sommeAges <- sommeAges + age
        SI age < 18 ALORS
            nbMineurs <- nbMineurs + 1
        FIN SI
        AFFICHER "Age de la personne (0 pour arrêter) :"
        SAISIR age
    FIN TANT QUE
    SI nbTotal > 0 ALORS
        AFFICHER "Personnes interrogées : ", nbTotal, " dont ", nbMineurs, " mineurs"
        AFFICHER "Age moyen : ", sommeAges / nbTotal
        AFFICHER "Oui : ", nbOui * 100 / nbTotal, " %"
        AFFICHER "Non : ", nbNon * 100 / nbTotal, " %"
        AFFICHER "Sans avis : ", nbSansAvis * 100 / nbTotal, " %"
    SINON
        AFFICHER "Aucune personne interrogée"
    FIN SI
FIN
