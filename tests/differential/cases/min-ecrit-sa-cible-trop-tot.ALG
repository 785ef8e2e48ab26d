VAR
  v EN ENTIER
DEBUT
  v <- -1 * 1; v <- MIN(2, 6 - v, v, 100); ECRIRE(v - 3)
FIN
