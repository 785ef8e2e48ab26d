ALGORITHME Essais
TYPE Point = ENREGISTREMENT
  x, y : REEL
FINENREGISTREMENT
TYPE Cercle = STRUCTURE
  centre : Point
  rayon : REEL
FINSTRUCTURE
FONCTION Origine() : Point
VAR o : Point
DEBUT
  o.x <- 0
  o.y <- 0
  RETOURNER o
FIN
PROCEDURE Montrer(p : Point)
DEBUT
  ECRIRE(p.x, " ; ", p.y)
FIN
VAR a, b : Point
    c : Cercle
    t : TABLEAU[1..3] DE Point
    n : ENTIER
DEBUT
  ECRIRE(a)
  a.z <- 3
  n.x <- 2
  a <- 3
  n <- a
  c <- a
  t.x <- 1
  t[1, 2].x <- 1
  Montrer(3)
  Montrer(c)
  Montrer(a, b)
  Origine()
  n <- Origine()
  SI a = b ALORS ECRIRE(1) FINSI
  LIRE(a)
  a.x.y <- 1
  c.centre <- Origine()
  ECRIRE(Origine().x)
  t[Origine().x] <- a
FIN
