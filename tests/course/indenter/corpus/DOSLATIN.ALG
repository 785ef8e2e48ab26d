ALGORITHME Accents
{ crit en page de code 437, avec des lignes CR LF }
VARIABLES
  nom : chaŒne
    c : caractŠre
 r : r‚el
d‚but
r‚p‚ter
   afficher("Pr‚nom : ")
      saisir(nom)
 jusqu'… longueur(nom) > 0
   c <- nom[1]
  r <- 2.5
‚crire("Initiale : ", c, " … ", r)
fin
