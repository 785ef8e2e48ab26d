Fonction Carre(E x : réel) : réel
Début
   Retourne x ^ 2
FinFonction

Algorithme Modules
Constante PI ← 3.14
Const MAX = 3
Variables
   nom : chaîne de caractères
   code : chaîne[20]
   t : Tableau[MAX] d'entiers
   u : Tableau[1..3] de entiers
   m : Tableau[1..2, 1..2] de réels
   ok : logique
   r : numérique
   longueur, largeur : réel
   Tableau v[0..2], w[2] : entier
   a, b : entier
Début
   longueur <- 3
   largeur <- 2
   nom <- "rectangle"
   Écrire(nom, " de ", LONGUEUR(nom), " lettres : ", longueur * largeur)
   Remplir(t, 7)
   Remplir(u, 1)
   Écrire(Somme(t, MAX), " ", Somme(u, 3))
   a <- 1
   b <- 2
   Appeler Echanger(a, b)
   Écrire(a, " ", b)
   m[1][2] <- PI
   m[2, 1] <- Carre(3)
   Écrire(m[1, 2], " ", m[2][1], " ", 2 ^ 10, " ", 2 ** 0.5, " ", -2 ^ 2)
   ok <- Vrai
   Écrire(ok)
Fin.

Procédure Remplir(S t : Tableau d'entiers; E valeur : entier)
Variable i : entier
Début
   Pour i <- 1 à 3
      t[i] <- valeur * i
   FinPour
Fin Procédure

Fonction Somme(t : Tableau[] de entier; n : entier) : entier
Variables i, s : entier
Début
   s <- 0
   Pour i <- 1 à n
      s <- s + t[i]
   FinPour
   Renvoyer s
Fin

Procédure Echanger(E/S x : entier, E/S y : entier)
Variable z : entier
Début
   z <- x
   x <- y
   y <- z
FinProcedure
