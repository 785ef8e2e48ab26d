Algorithme ProduitMatrices
{ Tableaux à deux dimensions : produit de deux matrices carrées 3 x 3
  et test de symétrie. }

Constante N = 3

Type Matrice = Tableau[1..N, 1..N] de entier

Procédure Initialiser(S a : Matrice, S b : Matrice)
Variables i, j : entier
Début
    Pour i := 1 à N Faire
        Pour j := 1 à N Faire
            a[i, j] := i + j - 1
            Si i = j Alors
                b[i, j] := 2
            SinonSi j = i + 1 Alors
                b[i, j] := -1
            Sinon
                b[i, j] := 0
            FinSi
        FinPour
    FinPour
Fin

Procédure Produit(E a : Matrice, E b : Matrice, S c : Matrice)
Variables i, j, k : entier
Début
    Pour i := 1 à N Faire
        Pour j := 1 à N Faire
            c[i, j] := 0
            Pour k := 1 à N Faire
                c[i, j] := c[i, j] + a[i, k] * b[k, j]
            FinPour
        FinPour
    FinPour
Fin

Fonction EstSymetrique(m : Matrice) : booléen
Variables i, j : entier
          sym : booléen
Début
    sym := Vrai
    Pour i := 1 à N Faire
        Pour j := 1 à N Faire
            Si m[i, j] <> m[j, i] Alors
                sym := Faux
            FinSi
        FinPour
    FinPour
    Retourner sym
Fin

Procédure AfficherMatrice(E nom : chaîne, E m : Matrice)
Variable i : entier
Début
    Écrire("Matrice ", nom, " :")
    Pour i := 1 à N Faire
        Écrire(m[i, 1], " ", m[i, 2], " ", m[i, 3])
    FinPour
Fin

Variables
    a, b, c : Matrice
Début
    Initialiser(a, b)
    AfficherMatrice("A", a)
    AfficherMatrice("B", b)
    Produit(a, b, c)
    AfficherMatrice("C = A x B", c)
    Écrire("A symétrique : ", EstSymetrique(a))
    Écrire("C symétrique : ", EstSymetrique(c))
Fin
