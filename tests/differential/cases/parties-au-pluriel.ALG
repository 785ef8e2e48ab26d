Variables :
   n est un entier
Traitements :
   n prend la valeur 2
   Afficher n
