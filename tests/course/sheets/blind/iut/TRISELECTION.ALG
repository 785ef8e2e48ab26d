ALGORITHME TriSelection
/* Tri par sélection d'un tableau de n entiers (n <= NMAX)
   puis affichage du minimum et du maximum */
CONST
    NMAX = 50
VAR
    T : TABLEAU[1..NMAX] D'ENTIERS
    n, i, j, iMin, temp : ENTIER
DÉBUT
    RÉPÉTER
        ÉCRIRE("Nombre de valeurs (1 à ", NMAX, ") :")
        LIRE(n)
    JUSQU'À n >= 1 ET n <= NMAX
    POUR i DE 1 A n FAIRE
        ÉCRIRE("T[", i, "] :")
        LIRE(T[i])
    FINPOUR
    /* à chaque tour on place le plus petit élément restant en position i */
    POUR i DE 1 A n - 1 FAIRE
        iMin ← i
        POUR j DE i + 1 A n FAIRE
            SI T[j] < T[iMin] ALORS
                iMin ← j
            FINSI
        FINPOUR
        SI iMin ≠ i ALORS
            temp ← T[i]
            T[i] ← T[iMin]
            T[iMin] ← temp
        FINSI
    FINPOUR
    ÉCRIRE("Tableau trié :")
    POUR i DE 1 A n FAIRE
        ÉCRIRE(T[i])
    FINPOUR
    ÉCRIRE("Minimum : ", T[1], " ; maximum : ", T[n])
FIN
