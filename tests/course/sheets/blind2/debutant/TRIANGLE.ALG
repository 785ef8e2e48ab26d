Algorithme Triangle
// dit si on peut construire un triangle avec trois longueurs entières
// et quelle sorte de triangle c'est

Variables
   a, b, c, g : entier

Fonction plusGrand(x, y, z : entier) : entier
Variables
   m : entier
Début
   m ← x
   Si y > m Alors
      m ← y
   FinSi
   Si z > m Alors
      m ← z
   FinSi
   Retourner m
Fin

Début
   Ecrire("Entrez les trois côtés :")
   Lire(a)
   Lire(b)
   Lire(c)
   g ← plusGrand(a, b, c)
   Si g >= a + b + c - g Alors
      Ecrire("On ne peut pas construire ce triangle")
   Sinon si a = b et b = c Alors
      Ecrire("Triangle équilatéral")
   Sinon si a = b ou b = c ou a = c Alors
      Ecrire("Triangle isocèle")
   Sinon si 2 * g * g = a * a + b * b + c * c Alors
      Ecrire("Triangle rectangle")
   Sinon
      Ecrire("Triangle quelconque")
   FinSi
   Ecrire("Périmètre : ", a + b + c)
   Ecrire("Plus grand côté : ", g)
Fin
