ALGORITHME Enregistrements
CONST N = 3
TYPE Date = ENREGISTREMENT
  jour, mois : ENTIER
FINENREGISTREMENT
STRUCTURE Eleve
  nom : CHAINE
  naissance : Date
  notes : TABLEAU[1..2] DE REEL
FINSTRUCTURE
TYPE Point = ENREGISTREMENT x, y : ENTIER FIN ENREGISTREMENT
TYPE Nuage = TABLEAU[1..N] DE Point

FONCTION Milieu(a, b : Point) : Point
VAR m : Point
DEBUT
  m.x <- (a.x + b.x) DIV 2
  m.y <- (a.y + b.y) DIV 2
  RETOURNER m
FIN

FONCTION Oppose(p : Point) : Point
DEBUT
  Oppose.x <- -p.x
  Oppose.y <- -p.y
FIN

FONCTION Somme(t : Nuage ; n : ENTIER) : Point
VAR s : Point
DEBUT
  SI n = 0 ALORS
    s.x <- 0
    s.y <- 0
    RETOURNER s
  FINSI
  s <- Somme(t, n - 1)
  s.x <- s.x + t[n].x
  s.y <- s.y + t[n].y
  RETOURNER s
FIN

PROCEDURE Decaler(E/S p : Point ; d : ENTIER)
DEBUT
  p.x <- p.x + d
FIN

PROCEDURE Changer(p : Point)
DEBUT
  p.x <- 1000
FIN

PROCEDURE Tout(VAR t : TABLEAU DE Point)
VAR i : ENTIER
DEBUT
  POUR i <- 1 A 3 FAIRE
    Decaler(t[i], 10)
  FINPOUR
FIN

VAR a, b, c : Point
    nu, copie : Nuage
    e : Eleve
    classe : TABLEAU[1..2] DE Eleve
    i : ENTIER
TABLEAU v() EN Point
DEBUT
  a.x <- 2
  a.y <- 4
  b.x <- 6
  b.y <- 10
  c <- Milieu(a, b)
  ECRIRE(c.x, " ", c.y)
  ECRIRE(Milieu(a, Milieu(a, b)).x)
  c <- Oppose(c)
  ECRIRE(c.x, " ", c.y)
  POUR i <- 1 A N FAIRE
    nu[i].x <- i
    nu[i].y <- i * i
  FINPOUR
  ECRIRE(Somme(nu, N).x, " ", Somme(nu, N).y)
  copie <- nu
  Tout(nu)
  ECRIRE(nu[1].x, " ", copie[1].x)
  Changer(a)
  Decaler(a, 1)
  ECRIRE(a.x)
  e.nom <- "Ada"
  e.naissance.jour <- 10
  e.naissance.mois <- 12
  e.notes[1] <- 15.5
  e.notes[2] <- 12
  classe[2].nom <- e.nom
  classe[2].naissance <- e.naissance
  classe[2].notes[2] <- e.notes[1]
  ECRIRE(classe[2].nom, " ", classe[2].naissance.mois, " ", classe[2].notes[2], " ", e.nom[1])
  LIRE(classe[1].naissance.jour, e.notes[2])
  ECRIRE(classe[1].naissance.jour + e.notes[2])
  REDIM v(2)
  v[2] <- a
  ECRIRE(v[2].x)
FIN
