// Exercice 9.3 : écrire un mot à l'envers, afficher ses trois premières
// et ses trois dernières lettres, dire si c'est un palindrome.
// On recommence jusqu'à ce que l'utilisateur tape FIN.
//   Longueur(Mot)       : nombre de caractères
//   Milieu(Mot, n1, n2) : n2 caractères à partir du n1-ième
//   Gauche(Mot, n)      : les n caractères les plus à gauche
//   Droite(Mot, n)      : les n caractères les plus à droite
Variables Mot, Envers en Caractère
Variables i, L en Numérique
Début
Ecrire "Entrez un mot (FIN pour arrêter) :"
Lire Mot
TantQue Mot <> "FIN"
  L ← Longueur(Mot)
  Envers ← ""
  Pour i ← L à 1 Pas -1
    Envers ← Envers & Milieu(Mot, i, 1)
  i Suivant
  Ecrire "A l'envers : ", Envers
  Ecrire "Début : " & Gauche(Mot, 3) & " / fin : " & Droite(Mot, 3)
  Si Envers = Mot Alors
    Ecrire Mot & " est un palindrome"
  Sinon
    Ecrire Mot & " n'est pas un palindrome"
  FinSi
  Ecrire "Entrez un mot (FIN pour arrêter) :"
  Lire Mot
FinTantQue
Fin
