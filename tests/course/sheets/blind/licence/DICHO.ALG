Algorithme RechercheDichotomique
// Recherche d'une valeur dans un tableau trié, version récursive

Constante N = 12

Type TabEntiers = Tableau[1..N] de entier

// renvoie l'indice de x dans t[g..d] (t trié par ordre croissant), 0 si x est absent
Fonction Dicho(t : TabEntiers, x : entier, g : entier, d : entier) : entier
Variable m : entier
Début
    Si g > d Alors
        Retourner 0
    FinSi
    m ← (g + d) div 2
    Si t[m] = x Alors
        Retourner m
    SinonSi x < t[m] Alors
        Retourner Dicho(t, x, g, m - 1)
    Sinon
        Retourner Dicho(t, x, m + 1, d)
    FinSi
Fin

Variables
    t : TabEntiers
    i, k, x, pos : entier
Début
    // remplissage : 4, 7, 10, ..., 37
    Pour i ← 1 à N Faire
        t[i] ← 3 * i + 1
    FinPour
    Écrire("Combien de recherches ?")
    Lire(k)
    Pour i ← 1 à k Faire
        Écrire("Valeur cherchée :")
        Lire(x)
        pos ← Dicho(t, x, 1, N)
        Si pos = 0 Alors
            Écrire(x, " est absent du tableau")
        Sinon
            Écrire(x, " se trouve à l'indice ", pos)
        FinSi
    FinPour
Fin
