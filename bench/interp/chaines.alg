ALGORITHME Chaines
{ La longueur totale de deux millions de chaînes faites de morceaux. }
VAR s, u : CHAINE
    i, n : ENTIER
DEBUT
 n <- 0
 POUR i <- 1 A 2000000 FAIRE
  s <- "ab" + CHR(65 + i MOD 26)
  u <- s + s + "xyzxyz"
  n <- n + LONGUEUR(u)
 FINPOUR
 ECRIRE(n)
FIN
