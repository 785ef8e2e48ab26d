Algorithme Fibonacci
/* Les n premiers termes de la suite de Fibonacci :
   F(0) = 0, F(1) = 1 et F(k) = F(k-1) + F(k-2) pour k >= 2 */

Variables
    n, i : entier

Fonction FiboRec(n : entier) : entier
Début
    Si n < 2 Alors
        Retourner n
    FinSi
    Retourner FiboRec(n - 1) + FiboRec(n - 2)
Fin

Fonction FiboIter(n : entier) : entier
Variables
    a, b, c, k : entier
Début
    a := 0
    b := 1
    Pour k := 1 à n faire
        c := a + b
        a := b
        b := c
    FinPour
    Retourner a
Fin

Début
    Écrire("Combien de termes ?")
    Lire(n)
    Pour i := 0 à n - 1 faire
        Écrire("F(", i, ") = ", FiboIter(i))
    FinPour
    Écrire("Vérification récursive : F(", n - 1, ") = ", FiboRec(n - 1))
Fin
