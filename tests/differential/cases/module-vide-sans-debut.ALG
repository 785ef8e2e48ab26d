Debut
fin
procédure Calcul(Var mot : Booleen; Var ok : ENTIER)
finprocedure
