Algorithme GestionNotes
{ Saisie de NB étudiants (nom et trois notes), calcul des moyennes
  et recherche du major de la promotion }

Constante NB = 3

Type Etudiant = Enregistrement
    nom : chaîne
    note1, note2, note3 : réel
FinEnregistrement

Procédure SaisirEtudiant(S e : Etudiant)
Début
    Écrire("Nom :")
    Lire(e.nom)
    Écrire("Ses trois notes :")
    Lire(e.note1)
    Lire(e.note2)
    Lire(e.note3)
Fin

Fonction Moyenne(E e : Etudiant) : réel
Début
    Retourner (e.note1 + e.note2 + e.note3) / 3
Fin

Variables
    promo : tableau[1..NB] d'Etudiant
    i, imax : entier
    m, mmax : réel
Début
    Pour i ← 1 à NB faire
        Écrire("Étudiant n°", i)
        SaisirEtudiant(promo[i])
    FinPour
    imax ← 1
    mmax ← Moyenne(promo[1])
    Pour i ← 1 à NB faire
        m ← Moyenne(promo[i])
        Écrire(promo[i].nom, " : ", m)
        Si m > mmax alors
            mmax ← m
            imax ← i
        FinSi
    FinPour
    Écrire("Major : ", promo[imax].nom, " avec ", mmax)
Fin
