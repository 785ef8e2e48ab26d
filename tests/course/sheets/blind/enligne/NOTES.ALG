// Exercice 7.1 : saisie des 12 notes de l'année dans un tableau,
// calcul de la moyenne, puis nombre de notes supérieures à la moyenne.
Variables i, Som, Moy, NbSup en Numérique
Tableau Note(11) en Numérique
Début
Som ← 0
Pour i ← 0 à 11
  Ecrire "Entrez la note n°", i + 1
  Lire Note(i)
  Som ← Som + Note(i)
i Suivant
Moy ← Som / 12
Ecrire "Moyenne de l'année : ", Moy
NbSup ← 0
Pour i ← 0 à 11
  Si Note(i) > Moy Alors
    NbSup ← NbSup + 1
  FinSi
i Suivant
Ecrire NbSup, " notes sont supérieures à la moyenne"
Fin
