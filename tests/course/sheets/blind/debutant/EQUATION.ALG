ALGORITHME Equation_second_degre
{ resolution de a x² + b x + c = 0 dans les reels }
VARIABLES a, b, c, delta, x1, x2 : REEL
DEBUT
  ECRIRE("Resolution de ax² + bx + c = 0")
  ECRIRE("a ?")
  LIRE(a)
  ECRIRE("b ?")
  LIRE(b)
  ECRIRE("c ?")
  LIRE(c)
  SI a = 0 ALORS
    ECRIRE("ce n'est pas une equation du second degre")
  SINON
    delta := b*b - 4*a*c
    ECRIRE("delta = ", delta)
    SI delta < 0 ALORS
      ECRIRE("pas de solution reelle")
    SINON SI delta = 0 ALORS
      x1 := -b / (2*a)
      ECRIRE("une solution double : x = ", x1)
    SINON
      x1 := (-b - RacineCarrée(delta)) / (2*a)
      x2 := (-b + RacineCarrée(delta)) / (2*a)
      ECRIRE("deux solutions :")
      ECRIRE("x1 = ", x1, " soit environ ", Arrondi(x1 * 100) / 100)
      ECRIRE("x2 = ", x2, " soit environ ", Arrondi(x2 * 100) / 100)
      ECRIRE("ecart entre les racines : ", Abs(x1 - x2))
    FINSI
  FINSI
FIN
