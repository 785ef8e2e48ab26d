Variable n en Entier
Tableau Note() en Entier
Début
   n <- 0
   Redim Note(n - 1)
Fin
