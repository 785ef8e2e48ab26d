ALGORITHME SansRetour
TYPE Point = ENREGISTREMENT
  x, y : ENTIER
FINENREGISTREMENT
FONCTION Choisir(n : ENTIER) : Point
VAR p : Point
DEBUT
  p.x <- n
  p.y <- n
  SI n > 0 ALORS
    RETOURNER p
  FINSI
FIN
VAR a, b : Point
DEBUT
  a <- Choisir(0)
  ECRIRE(a.x)
  b.x <- 5
  a <- b
  ECRIRE(a.y)
FIN
