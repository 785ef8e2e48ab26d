ALGORITHME StatistiquesNotes
// Saisie des notes d'un groupe de TD puis calcul de statistiques :
// moyenne, note la plus basse, note la plus haute, nombre de notes
// supérieures ou égales à la moyenne du groupe

CONST
   NMAX = 30

VAR
   notes : TABLEAU[1..NMAX] DE REEL
   n, i, nbSup : ENTIER
   somme, moy, mini, maxi : REEL

DEBUT
   ECRIRE "Nombre d'étudiants :"
   LIRE n
   POUR i DE 1 A n FAIRE
      ECRIRE "Note n°", i, " :"
      LIRE notes[i]
   FINPOUR
   somme <- 0
   mini <- notes[1]
   maxi <- notes[1]
   POUR i DE 1 A n FAIRE
      somme <- somme + notes[i]
      SI notes[i] < mini ALORS
         mini <- notes[i]
      FINSI
      SI notes[i] > maxi ALORS
         maxi <- notes[i]
      FINSI
   FINPOUR
   moy <- somme / n
   nbSup <- 0
   POUR i DE 1 A n FAIRE
      SI notes[i] >= moy ALORS
         nbSup <- nbSup + 1
      FINSI
   FINPOUR
   ECRIRE "Moyenne du groupe : ", moy
   ECRIRE "Note la plus basse : ", mini
   ECRIRE "Note la plus haute : ", maxi
   ECRIRE "Notes au-dessus de la moyenne : ", nbSup, " sur ", n
FIN
