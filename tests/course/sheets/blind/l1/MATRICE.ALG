Algorithme ProduitMatrices
{ Produit de deux matrices carrées d'ordre 3 et trace du résultat }

Constante N = 3

Type Matrice = Tableau[1..N, 1..N] de entier

Procédure Produit(E A : Matrice, E B : Matrice, S C : Matrice)
Var i, j, k : entier
Début
    Pour i de 1 à N faire
        Pour j de 1 à N faire
            C[i, j] ← 0
            Pour k de 1 à N faire
                C[i, j] ← C[i, j] + A[i, k] * B[k, j]
            FinPour
        FinPour
    FinPour
Fin

Fonction Trace(E M : Matrice) : entier
Var i, s : entier
Début
    s ← 0
    Pour i de 1 à N faire
        s ← s + M[i, i]
    FinPour
    Retourner s
Fin

Procédure AfficherMatrice(E M : Matrice)
Var i : entier
Début
    Pour i de 1 à N faire
        Écrire(M[i, 1], " ", M[i, 2], " ", M[i, 3])
    FinPour
Fin

Var A, B, C : Matrice
    i, j : entier
Début
    Pour i de 1 à N faire
        Pour j de 1 à N faire
            A[i, j] ← i + j
            B[i, j] ← 2 * i - j
        FinPour
    FinPour
    Écrire("Matrice A :")
    AfficherMatrice(A)
    Écrire("Matrice B :")
    AfficherMatrice(B)
    Produit(A, B, C)
    Écrire("Produit A x B :")
    AfficherMatrice(C)
    Écrire("Trace de A x B = ", Trace(C))
Fin
