Algorithme StatistiquesNotes
// TD tableaux et sous-programmes : statistiques sur les notes d'un groupe

Constante MAX = 30

Type TabNotes = Tableau[1..MAX] de réel

// saisie du nombre d'étudiants (contrôlée) puis des notes
Procédure SaisirNotes(S t : TabNotes, S n : entier)
Variable i : entier
Début
    Répéter
        Écrire("Nombre d'étudiants (1 à ", MAX, ") :")
        Lire(n)
    Jusqu'à n >= 1 et n <= MAX
    Pour i ← 1 à n Faire
        Écrire("Note n°", i, " :")
        Lire(t[i])
    FinPour
Fin

Fonction Moyenne(t : TabNotes, n : entier) : réel
Variables i : entier
          s : réel
Début
    s ← 0
    Pour i ← 1 à n Faire
        s ← s + t[i]
    FinPour
    Retourner s / n
Fin

Procédure MinMax(E t : TabNotes, E n : entier, S mini : réel, S maxi : réel)
Variable i : entier
Début
    mini ← t[1]
    maxi ← t[1]
    Pour i ← 2 à n Faire
        Si t[i] < mini Alors
            mini ← t[i]
        FinSi
        Si t[i] > maxi Alors
            maxi ← t[i]
        FinSi
    FinPour
Fin

Fonction NbAuDessus(t : TabNotes, n : entier, seuil : réel) : entier
Variables i, cpt : entier
Début
    cpt ← 0
    Pour i ← 1 à n Faire
        Si t[i] > seuil Alors
            cpt ← cpt + 1
        FinSi
    FinPour
    Retourner cpt
Fin

Variables
    notes : TabNotes
    nb : entier
    moy, pire, meilleure : réel
Début
    SaisirNotes(notes, nb)
    moy ← Moyenne(notes, nb)
    MinMax(notes, nb, pire, meilleure)
    Écrire("Moyenne du groupe : ", moy)
    Écrire("Note la plus basse : ", pire)
    Écrire("Note la plus haute : ", meilleure)
    Écrire("Écart : ", meilleure - pire)
    Écrire(NbAuDessus(notes, nb, moy), " étudiant(s) au-dessus de la moyenne")
Fin
