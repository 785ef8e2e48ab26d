ALGORITHME Portees
VAR s, i : ENTIER
    nom : CHAINE
PROCEDURE Compter(E/S c : CHAINE)
VAR s, i : ENTIER
DEBUT
  s <- 0
  POUR i <- 1 A 4 FAIRE
    s <- s + i
  FINPOUR
  c <- c + "!"
FIN
DEBUT
  s <- 100
  nom <- "ab"
  POUR i <- 1 A 5 FAIRE
    s <- s + 1
  FINPOUR
  Compter(nom)
  ECRIRE(s, nom)
FIN
