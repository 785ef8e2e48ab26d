Algorithme ConversionBinaire
{ Conversion d'un entier naturel en base 2, puis retour en base 10 }

Procédure DivEucl(a, b : entier ; Var q, r : entier)
{ a et b sont passés par valeur, q et r par référence (Var) }
Début
    q ← a div b
    r ← a mod b
Fin

Fonction VersBinaire(n : entier) : chaîne
Var q, r : entier
    res : chaîne
Début
    Si n = 0 Alors
        Retourner "0"
    FinSi
    res ← ""
    TantQue n > 0 Faire
        DivEucl(n, 2, q, r)
        Si r = 1 Alors
            res ← Concat("1", res)
        Sinon
            res ← Concat("0", res)
        FinSi
        n ← q
    FinTantQue
    Retourner res
Fin

Fonction VersDecimal(b : chaîne) : entier
Var i, v : entier
Début
    v ← 0
    Pour i de 1 à Longueur(b) Faire
        v ← 2 * v
        Si SousChaîne(b, i, 1) = "1" Alors
            v ← v + 1
        FinSi
    FinPour
    Retourner v
Fin

Var n, q, r : entier
    b : chaîne
Début
    Écrire("Entier à convertir :")
    Lire(n)
    DivEucl(n, 2, q, r)
    Écrire(n, " = 2 * ", q, " + ", r)
    b ← VersBinaire(n)
    Écrire(n, " s'écrit ", b, " en base 2")
    Écrire("Retour en base 10 : ", VersDecimal(b))
    Écrire("Nombre de chiffres : ", Longueur(b))
Fin
