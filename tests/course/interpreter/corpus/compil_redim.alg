Variable n en Entier
Variable x en Numérique
Tableau Note() en Numérique
Tableau Autre() en Numérique
Tableau Fixe(3) en Numérique
Début
   Redim Note(x)
   Redim Fixe(4)
   Redim n(2)
   Note <- Autre
   Redim Note
FIN
