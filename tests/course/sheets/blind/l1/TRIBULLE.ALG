Algorithme TriBulles
{ Tri à bulles d'un tableau de N entiers saisis au clavier }

Constante N = 6

Type TabEntiers = Tableau[1..N] de entier

Procédure Echanger(E/S a : entier, E/S b : entier)
Var tmp : entier
Début
    tmp ← a
    a ← b
    b ← tmp
Fin

Procédure Trier(E/S t : TabEntiers)
Var j : entier
    permute : booléen
Début
    Répéter
        permute ← faux
        Pour j de 1 à N - 1 faire
            Si t[j] > t[j + 1] Alors
                Echanger(t[j], t[j + 1])
                permute ← vrai
            FinSi
        FinPour
    Jusqu'à non permute
Fin

Procédure AfficherTab(E t : TabEntiers)
Var i : entier
Début
    Pour i de 1 à N faire
        Écrire("t[", i, "] = ", t[i])
    FinPour
Fin

Var t : TabEntiers
    i : entier
Début
    Pour i de 1 à N faire
        Écrire("Valeur n°", i, " :")
        Lire(t[i])
    FinPour
    Trier(t)
    Écrire("Tableau trié :")
    AfficherTab(t)
Fin
