ALGORITHME Champs
ENREGISTREMENT Fiche
   nom : CHAINE
   notes : TABLEAU[1..2] DE ENTIER
FIN ENREGISTREMENT
ENREGISTREMENT Carte
   nom : CHAINE
FIN ENREGISTREMENT
VAR
   classe : TABLEAU[1..2] DE Fiche
   grille : TABLEAU[1..2, 1..2] DE Carte
   i : ENTIER
DEBUT
   // un champ d'une case d'un tableau d'enregistrements : promo[i].cle
   LIRE(classe[1].notes[2])
   LIRE(grille[2, 1].nom)
   ECRIRE(classe[1].notes[2], grille[2, 1].nom)
   // la fin des données nomme la variable sans les indices
   i <- 2
   LIRE(classe[i].notes[1])
FIN
