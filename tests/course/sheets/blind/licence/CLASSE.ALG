Algorithme ResultatsClasse
/* Tableau d'enregistrements : trois notes par étudiant, la note 2 (examen final) a le coefficient 2.
   Tri par sélection sur la moyenne décroissante, puis classement avec mention. */

Constante NMAX = 40

Type Etudiant = Structure
    nom : chaîne
    note1, note2, note3 : réel
    moyenne : réel
FinStructure

Type TabEtudiants = Tableau[1..NMAX] de Etudiant

Procédure SaisirClasse(E/S classe : TabEtudiants, E n : entier)
Variable i : entier
Début
    Pour i de 1 à n Faire
        Écrire("Nom de l'étudiant ", i, " :")
        Lire(classe[i].nom)
        Écrire("Notes de ", classe[i].nom, " :")
        Lire(classe[i].note1)
        Lire(classe[i].note2)
        Lire(classe[i].note3)
        classe[i].moyenne ← (classe[i].note1 + 2 * classe[i].note2 + classe[i].note3) / 4
    FinPour
Fin

Procédure TrierParMoyenne(E/S classe : TabEtudiants, E n : entier)
Variables i, j, iMax : entier
          tmp : Etudiant
Début
    Pour i de 1 à n - 1 Faire
        iMax ← i
        Pour j de i + 1 à n Faire
            Si classe[j].moyenne > classe[iMax].moyenne Alors
                iMax ← j
            FinSi
        FinPour
        Si iMax ≠ i Alors
            tmp ← classe[i]
            classe[i] ← classe[iMax]
            classe[iMax] ← tmp
        FinSi
    FinPour
Fin

Fonction Mention(m : réel) : chaîne
Début
    Si m >= 16 Alors
        Retourner "Très bien"
    SinonSi m >= 14 Alors
        Retourner "Bien"
    SinonSi m >= 12 Alors
        Retourner "Assez bien"
    SinonSi m >= 10 Alors
        Retourner "Passable"
    Sinon
        Retourner "Ajourné"
    FinSi
Fin

Variables
    classe : TabEtudiants
    n, i : entier
    somme : réel
Début
    Écrire("Nombre d'étudiants :")
    Lire(n)
    SaisirClasse(classe, n)
    TrierParMoyenne(classe, n)
    somme ← 0
    Écrire("Classement :")
    Pour i de 1 à n Faire
        Écrire(i, ". ", classe[i].nom, " : ", classe[i].moyenne, " (", Mention(classe[i].moyenne), ")")
        somme ← somme + classe[i].moyenne
    FinPour
    Écrire("Major de la promotion : ", classe[1].nom)
    Écrire("Moyenne de la classe : ", somme / n)
Fin
