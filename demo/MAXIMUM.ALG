ALGORITHME Maximum
{ Le plus grand de trois nombres lus }
VAR
   a, b, c, max : REEL
DEBUT
   ECRIRE("Donner trois nombres : ")
   LIRE(a, b, c)
   max <- a
   SI b > max ALORS
      max <- b
   FINSI
   SI c > max ALORS
      max <- c
   FINSI
   ECRIRE("Le plus grand est ", max)
FIN
