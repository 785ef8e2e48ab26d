ALGORITHME ReferenceHors
{ Une case hors des bornes donnée deux fois par référence : le message
  nomme le tableau }
VAR
   t : TABLEAU[1..3] DE ENTIER
   i : ENTIER

PROCEDURE Mettre(VAR x : ENTIER; VAR y : ENTIER)
DEBUT
   x <- 1
   y <- 2
FIN

DEBUT
   i <- 5
   Mettre(t[i], t[i])
FIN
