Algorithme Fractions
{ Somme et produit de deux fractions, résultats sous forme irréductible }
Types
   Fraction = enregistrement
      num : entier
      den : entier
   fin enregistrement
Variables
   a, b, s : Fraction

Fonction pgcd(E x : entier, E y : entier) : entier
Début
   Si y = 0 alors
      retourner x
   Sinon
      retourner pgcd(y, x mod y)
   FinSi
Fin

Procédure simplifier(E/S f : Fraction)
Variables
   g : entier
Début
   g ← pgcd(f.num, f.den)
   f.num ← f.num div g
   f.den ← f.den div g
Fin

Fonction somme(E f1 : Fraction, E f2 : Fraction) : Fraction
Variables
   r : Fraction
Début
   r.num ← f1.num * f2.den + f2.num * f1.den
   r.den ← f1.den * f2.den
   simplifier(r)
   retourner r
Fin

Fonction produit(E f1 : Fraction, E f2 : Fraction) : Fraction
Variables
   r : Fraction
Début
   r.num ← f1.num * f2.num
   r.den ← f1.den * f2.den
   simplifier(r)
   retourner r
Fin

Procédure afficher(E f : Fraction)
Début
   Si f.den = 1 alors
      Ecrire(f.num)
   Sinon
      Ecrire(f.num, "/", f.den)
   FinSi
Fin

Début
   Lire(a.num)
   Lire(a.den)
   Lire(b.num)
   Lire(b.den)
   s ← somme(a, b)
   Ecrire("Somme :")
   afficher(s)
   Ecrire("Produit :")
   afficher(produit(a, b))
   Ecrire("Valeur décimale de la somme : ", s.num / s.den)
Fin
