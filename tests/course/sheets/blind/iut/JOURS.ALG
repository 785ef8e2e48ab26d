ALGORITHME JourSemaine
{ Saisie contrôlée d'un numéro de jour, puis affichage avec SELON }
VAR
    j : ENTIER
DÉBUT
    RÉPÉTER
        ÉCRIRE("Numéro du jour (1 à 7) :")
        LIRE(j)
        SI j < 1 OU j > 7 ALORS
            ÉCRIRE("Erreur de saisie !")
        FINSI
    JUSQU'À j >= 1 ET j <= 7
    SELON j
        CAS 1 : ÉCRIRE("Lundi")
        CAS 2 : ÉCRIRE("Mardi")
        CAS 3 : ÉCRIRE("Mercredi")
        CAS 4 : ÉCRIRE("Jeudi")
        CAS 5 : ÉCRIRE("Vendredi")
        CAS 6 : ÉCRIRE("Samedi")
        CAS 7 : ÉCRIRE("Dimanche")
    FINSELON
    SELON j
        CAS 6, 7 : ÉCRIRE("C'est le week-end.")
        AUTREMENT : ÉCRIRE("Il reste ", 6 - j, " jour(s) avant le week-end.")
    FINSELON
FIN
