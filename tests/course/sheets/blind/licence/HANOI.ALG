Algorithme ToursDeHanoi
{ Récursivité : déplacer n disques du piquet A vers le piquet C
  en se servant du piquet B, sans jamais poser un disque sur un plus petit. }

Procédure Hanoi(E n : entier, E source : caractère, E arrivee : caractère, E inter : caractère, E/S nbCoups : entier)
Début
    Si n > 0 Alors
        Hanoi(n - 1, source, inter, arrivee, nbCoups)
        nbCoups ← nbCoups + 1
        Écrire("Coup ", nbCoups, " : disque ", n, " de ", source, " vers ", arrivee)
        Hanoi(n - 1, inter, arrivee, source, nbCoups)
    FinSi
Fin

{ a puissance n, version récursive }
Fonction PuissanceRec(a : entier, n : entier) : entier
Début
    Si n = 0 Alors
        Retourner 1
    Sinon
        Retourner a * PuissanceRec(a, n - 1)
    FinSi
Fin

Variables
    nbDisques, total : entier
Début
    Écrire("Nombre de disques :")
    Lire(nbDisques)
    total ← 0
    Hanoi(nbDisques, 'A', 'C', 'B', total)
    Écrire("Nombre total de déplacements : ", total)
    Écrire("Vérification 2^n - 1 = ", PuissanceRec(2, nbDisques) - 1)
Fin
