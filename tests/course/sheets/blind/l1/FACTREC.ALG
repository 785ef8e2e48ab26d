Algorithme Factorielle
{ Calcul de n! de deux façons : par une boucle, puis par récursivité }

Fonction FactIter(n : entier) : entier
Variables
    i, f : entier
Début
    f ← 1
    Pour i de 2 à n faire
        f ← f * i
    FinPour
    Retourner f
Fin

Fonction FactRec(n : entier) : entier
Début
    Si n <= 1 Alors
        Retourner 1
    Sinon
        Retourner n * FactRec(n - 1)
    FinSi
Fin

Variables
    n : entier
Début
    Écrire("Donnez un entier positif :")
    Lire(n)
    Écrire("Version itérative : ", n, "! = ", FactIter(n))
    Écrire("Version récursive : ", n, "! = ", FactRec(n))
Fin
