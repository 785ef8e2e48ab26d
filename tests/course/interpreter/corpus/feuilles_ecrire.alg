ALGORITHME Valeurs
{ Plusieurs valeurs sur une ligne, comme l'écrivent les feuilles d'exercices }
VAR
   n : ENTIER
   x : REEL
   ok : BOOLEEN
   c : CARACTERE
   s : CHAINE
DEBUT
   n <- 12
   x <- 2.5
   ok <- n > 10
   c <- 'z'
   s <- "n = " + n + ", x = " + x
   ECRIRE(s)
   ECRIRE("ok : " & ok & ", c : " & c & ", 1/3 : " & 1 / 3)
   s <- n + " ans"
   ECRIRE(s, " / ", n + 1 + " ans", " / ", "total " + n + 1)
   ECRIRE('Limite : ', 1000000.0 * 3, " ", 0.000001, " ", -0.5)
   Afficher("fin", " ", 'c')
   Écrire
   Ecrire “Ce nombre est positif”
   Ecrire "fermée à l'anglaise”
FIN
