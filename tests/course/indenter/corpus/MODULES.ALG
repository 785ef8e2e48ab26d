Algorithme Modules
/* Des modules, des boucles imbriquées, les mots en deux parties,
      les accents et les synonymes */
Constantes
TAILLE = 6
  PAS_MAX : ENTIER = 2
Variables
t : Tableau[1..6] De Entier
   a, b, de, i : entier
     x : réel
 nom : Chaîne
c : caractère
ok : booléen

Procédure Remplir(E/S v : TABLEAU[1..6] DE ENTIER; n : ENTIER)
  VAR
k : ENTIER
  Début
 Pour k De 1 A n Faire
   v[k] <- k * k
      Fin Pour
  Fin

fonction Somme(v : TABLEAU[1..6] DE ENTIER) : entier
const
DEPART = 0
var
k, s : ENTIER
debut
s <- DEPART
pour k <- 1 à TAILLE pas PAS_MAX faire
   s <- s + v[k]
finpour
retourner s
fin

DÉBUT
  Remplir(t, TAILLE)
 a <- 1 ; b <- 2
de <- Somme(t)
     Répéter
  i <- 0
        Tant Que i < 2 Faire
   Si a < b Alors
 afficher("a plus petit")
   SinonSi a = b Alors
   afficher("égaux")
 Sinon
afficher("a plus grand") // a > b
      Fin  Si
  i <- i + 1
   Fin Tant Que
      a <- a + 1
 Jusqu'à a > 3
 POUR a <- 1 A b FAIRE
  ECRIRE(a)
 FINPOUR
  x <- de / 4
    nom <- "Début et fin : " + "si alors"
   c <- 'x'
 ok <- NON (x > 1.5) OU (a MOD 2 = 0) ET VRAI
  SI ok
  ALORS
     ECRIRE(nom, c)
  FINSI
     Saisir(i)
   ÉCRIRE(i, de, ABS(-3), LONGUEUR(nom))
fin
