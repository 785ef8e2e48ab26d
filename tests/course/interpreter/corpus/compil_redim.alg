Variable n en Entier
Tableau Note() en Numérique
Début
   Lire n
   Redim Note(n)
Fin
