ALGORITHME Placement
{ Placement à intérêts composés : évolution du capital année par année,
  puis nombre d'années nécessaires pour doubler le capital. }

VARIABLES
    capital, taux, c : RÉEL
    duree, annee : ENTIER

DÉBUT
    RÉPÉTER
        AFFICHER "Capital initial :"
        SAISIR capital
    JUSQU'À capital > 0
    AFFICHER "Taux annuel en % :"
    SAISIR taux
    AFFICHER "Durée en années :"
    SAISIR duree
    c ← capital
    POUR annee DE 1 À duree PAS DE 1 FAIRE
        c ← c * (1 + taux / 100)
        AFFICHER "Année ", annee, " : ", c
    FIN POUR
    AFFICHER "Intérêts acquis : ", c - capital
    c ← capital
    annee ← 0
    TANT QUE c < 2 * capital FAIRE
        c ← c * (1 + taux / 100)
        annee ← annee + 1
    FIN TANT QUE
    AFFICHER "Capital doublé au bout de ", annee, " ans"
FIN
