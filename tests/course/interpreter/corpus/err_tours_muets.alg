ALGORITHME Debordement
{ Les tours non tracés s'arrêtent sur une erreur : le tableau des valeurs
  montre les dernières valeurs reçues. }
VAR x, n : ENTIER
DEBUT
   x <- 1
   n <- 0
   TANTQUE x > 0 FAIRE
      n <- n + 1
      x <- x * 3
   FINTANTQUE
   ECRIRE(x)
FIN
