Algorithme CompterLettres
// Compte les voyelles, les consonnes, les espaces et les autres caractères
// d'une phrase saisie au clavier (phrase sans accents)

Variables
   phrase : Chaîne
   c : Caractère
   i, nbVoy, nbCons, nbEsp, nbAutres : Entier

// Renvoie Vrai si c est une voyelle, en minuscule ou en majuscule
Fonction estVoyelle(c : Caractère) : Booléen
Variables
   voyelles : Chaîne
   j : Entier
   trouve : Booléen
Début
   voyelles ← "aeiouy"
   trouve ← Faux
   Pour j ← 1 à Longueur(voyelles) Faire
      Si Minuscule(c) = voyelles[j] Alors
         trouve ← Vrai
      FinSi
   FinPour
   Retourner trouve
FinFonction

Début
   Ecrire("Entrez une phrase :")
   Lire(phrase)
   nbVoy ← 0
   nbCons ← 0
   nbEsp ← 0
   nbAutres ← 0
   Pour i ← 1 à Longueur(phrase) Faire
      c ← phrase[i]
      Si c = ' ' Alors
         nbEsp ← nbEsp + 1
      SinonSi estVoyelle(c) Alors
         nbVoy ← nbVoy + 1
      SinonSi (Minuscule(c) >= 'a') ET (Minuscule(c) <= 'z') Alors
         nbCons ← nbCons + 1
      Sinon
         nbAutres ← nbAutres + 1
      FinSi
   FinPour
   Ecrire("Longueur : ", Longueur(phrase))
   Ecrire("Voyelles : ", nbVoy)
   Ecrire("Consonnes : ", nbCons)
   Ecrire("Espaces : ", nbEsp)
   Ecrire("Autres caractères : ", nbAutres)
Fin
