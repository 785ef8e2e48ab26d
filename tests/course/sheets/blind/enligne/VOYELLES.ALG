// Exercice 9.5 : compter les voyelles et les mots d'une phrase.
// Les mots sont séparés par un seul espace.
//   Trouve(ch1, ch2) : position de ch2 dans ch1, 0 si ch2 n'y est pas
Variables Phrase, Car en Caractère
Variables i, NbVoy, NbEsp, Pourcent en Numérique
Début
Ecrire "Entrez une phrase :"
Lire Phrase
NbVoy ← 0
NbEsp ← 0
Pour i ← 1 à Longueur(Phrase)
  Car ← Milieu(Phrase, i, 1)
  Si Trouve("aeiouyAEIOUY", Car) <> 0 Alors
    NbVoy ← NbVoy + 1
  SinonSi Car = " " Alors
    NbEsp ← NbEsp + 1
  FinSi
i Suivant
Pourcent ← NbVoy / Longueur(Phrase) * 100
Ecrire "Nombre de caractères : ", Longueur(Phrase)
Ecrire "Nombre de voyelles : ", NbVoy
Ecrire "Nombre de mots : ", NbEsp + 1
Ecrire "Proportion de voyelles : ", Pourcent, " %"
Fin
