algorithme pgcd
// exo 3 : pgcd de 2 nombres avec la methode d'euclide (divisions successives)
variables a, b, r = entier
          x, y = entier
debut
ecrire("donner le premier nombre")
lire(a)
ecrire("donner le deuxieme nombre")
lire(b)
x <- a
y <- b
tant que b <> 0
   r <- a mod b
   a <- b
   b <- r
fin tant que
Ecrire("le pgcd de " , x , " et " , y , " est " , a)
Ecrire("le ppcm est " , x * y div a)
si a = 1 alors
   Ecrire("ils sont premiers entre eux")
sinon
   Ecrire("ils ne sont pas premiers entre eux")
finsi
fin
