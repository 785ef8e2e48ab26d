Algorithme PuissanceRapide
// Calcul de x puissance n (n entier relatif) par exponentiation rapide récursive :
//   x^0 = 1,  x^n = (x^(n div 2))² si n est pair,  x^n = (x^(n div 2))² × x sinon,
//   x^n = 1 / x^(-n) si n < 0.

Fonction puissance(x : réel, n : entier) : réel
Variables
   p : réel
Début
   Si n = 0 alors
      Retourner 1
   FinSi
   Si n < 0 alors
      Retourner 1 / puissance(x, -n)
   FinSi
   p ← puissance(x, n div 2)
   Si n mod 2 = 0 alors
      Retourner p * p
   Sinon
      Retourner p * p * x
   FinSi
FinFonction

Variables
   x : réel
   n, nbCalculs : entier
   rep : caractère

Début
   nbCalculs ← 0
   Répéter
      Écrire("x = ?")
      Lire(x)
      Écrire("n = ?")
      Lire(n)
      Écrire(x, " puissance ", n, " = ", puissance(x, n))
      nbCalculs ← nbCalculs + 1
      Écrire("Autre calcul (o/n) ?")
      Lire(rep)
   Jusqu'à rep = 'n'
   Écrire("Nombre de calculs effectués : ", nbCalculs)
Fin
