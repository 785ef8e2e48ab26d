Algorithme CompteVoyelles
(* Compte les voyelles et les consonnes d'une phrase saisie au clavier.
   ch[i] désigne le i-ème caractère de la chaîne ch. *)

Fonction EstVoyelle(c : caractère) : booléen
Début
    Retourner (c = 'a') ou (c = 'e') ou (c = 'i') ou (c = 'o') ou (c = 'u') ou (c = 'y')
Fin

Fonction EstLettre(c : caractère) : booléen
Début
    Retourner (c >= 'a') et (c <= 'z')
Fin

Var phrase : chaîne
    c : caractère
    i, nbV, nbC : entier
Début
    Écrire("Tapez une phrase :")
    Lire(phrase)
    phrase ← Minuscule(phrase)
    nbV ← 0
    nbC ← 0
    Pour i de 1 à Longueur(phrase) faire
        c ← phrase[i]
        Si EstVoyelle(c) alors
            nbV ← nbV + 1
        Sinon
            Si EstLettre(c) alors
                nbC ← nbC + 1
            FinSi
        FinSi
    FinPour
    Écrire("Nombre de voyelles : ", nbV)
    Écrire("Nombre de consonnes : ", nbC)
Fin
