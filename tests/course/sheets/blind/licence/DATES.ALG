Algorithme Calendrier
// Enregistrement Date : années bissextiles, validité, quantième et lendemain

Type Date = Enregistrement
    jour, mois, annee : entier
FinEnregistrement

Fonction Bissextile(a : entier) : booléen
Début
    Retourner ((a mod 4 = 0) et (a mod 100 ≠ 0)) ou (a mod 400 = 0)
Fin

Fonction NbJours(m : entier, a : entier) : entier
Début
    Si m = 2 Alors
        Si Bissextile(a) Alors
            Retourner 29
        Sinon
            Retourner 28
        FinSi
    SinonSi (m = 4) ou (m = 6) ou (m = 9) ou (m = 11) Alors
        Retourner 30
    Sinon
        Retourner 31
    FinSi
Fin

Fonction DateValide(d : Date) : booléen
Début
    Retourner (d.mois >= 1) et (d.mois <= 12) et (d.jour >= 1) et (d.jour <= NbJours(d.mois, d.annee))
Fin

// numéro du jour dans l'année (1 pour le 1er janvier)
Fonction Quantieme(d : Date) : entier
Variables m, total : entier
Début
    total ← d.jour
    Pour m ← 1 à d.mois - 1 Faire
        total ← total + NbJours(m, d.annee)
    FinPour
    Retourner total
Fin

Procédure Lendemain(E/S d : Date)
Début
    Si d.jour < NbJours(d.mois, d.annee) Alors
        d.jour ← d.jour + 1
    Sinon
        d.jour ← 1
        Si d.mois < 12 Alors
            d.mois ← d.mois + 1
        Sinon
            d.mois ← 1
            d.annee ← d.annee + 1
        FinSi
    FinSi
Fin

Variables
    d : Date
    k : entier
Début
    Pour k ← 1 à 3 Faire
        Écrire("Date n°", k)
        Écrire("Jour :")
        Lire(d.jour)
        Écrire("Mois :")
        Lire(d.mois)
        Écrire("Année :")
        Lire(d.annee)
        Si non DateValide(d) Alors
            Écrire("Date invalide : ", d.jour, "/", d.mois, "/", d.annee)
        Sinon
            Écrire(d.annee, " bissextile : ", Bissextile(d.annee))
            Écrire("Quantième : ", Quantieme(d))
            Lendemain(d)
            Écrire("Lendemain : ", d.jour, "/", d.mois, "/", d.annee)
        FinSi
    FinPour
Fin
