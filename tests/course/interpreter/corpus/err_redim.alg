Variable i en Entier
Tableau Note() en Entier
Début
   i <- 2
   Note(i) <- 1
Fin
