// Exercice 11.4 : fonction qui dit si un nombre est premier.
// On essaie les diviseurs d à partir de 2 tant que d * d ne dépasse pas n.
Fonction EstPremier(n en Numérique) en Booléen
Variable d en Numérique
Variable Premier en Booléen
Premier ← n >= 2
d ← 2
TantQue Premier ET d * d <= n
  Si n Mod d = 0 Alors
    Premier ← Faux
  FinSi
  d ← d + 1
FinTantQue
Renvoyer Premier
FinFonction

Variable N en Numérique
Début
Ecrire "Entrez un nombre (0 pour arrêter) :"
Lire N
TantQue N <> 0
  Si N < 2 Alors
    Ecrire N, " n'est ni premier ni composé"
  SinonSi EstPremier(N) Alors
    Ecrire N, " est premier"
  Sinon
    Ecrire N, " n'est pas premier"
  FinSi
  Ecrire "Entrez un nombre (0 pour arrêter) :"
  Lire N
FinTantQue
Ecrire "Au revoir"
Fin
