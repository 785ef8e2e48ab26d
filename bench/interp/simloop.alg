ALGORITHME Trace
{ Un million de tours, chacun change i et s : la trace les suit }
VAR
   i, s : ENTIER
DEBUT
   s <- 0
   POUR i <- 1 A 1000000 FAIRE
      s <- s + i MOD 7
   FINPOUR
   ECRIRE(s)
FIN
