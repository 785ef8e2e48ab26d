ALGORITHME SommeImpairs
// Somme des nombres impairs de 1 a n, puis compte a rebours de 2 en 2
VAR
    n, i, somme, nb : ENTIER
DEBUT
    ECRIRE("Entrez n :")
    LIRE(n)
    somme <- 0
    nb <- 0
    POUR i DE 1 A n PAS DE 2 FAIRE
        somme <- somme + i
        nb <- nb + 1
    FINPOUR
    ECRIRE("Somme des impairs de 1 a ", n, " : ", somme)
    ECRIRE("Nombre de termes : ", nb, " ; ", nb, " au carre = ", nb * nb)
    ECRIRE("Compte a rebours :")
    POUR i DE 10 A 0 PAS DE -2 FAIRE
        ECRIRE(i)
    FINPOUR
FIN
