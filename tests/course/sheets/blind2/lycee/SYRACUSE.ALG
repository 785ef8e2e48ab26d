Algorithme : suite de Syracuse (conjecture de Collatz)

Variables
   n est un entier
   u est un entier
   etapes est un entier
   altitude est un entier

Entrée
   Saisir n

Initialisation
   u prend la valeur n
   etapes prend la valeur 0
   altitude prend la valeur n

Traitement
   Tant que u ≠ 1 faire
      Si u MOD 2 = 0 alors
         u prend la valeur u DIV 2
      Sinon
         u prend la valeur 3 * u + 1
      Fin Si
      Afficher u
      etapes prend la valeur etapes + 1
      Si u > altitude alors
         altitude prend la valeur u
      Fin Si
   Fin Tant que

Sortie
   Afficher "Temps de vol : ", etapes
   Afficher "Altitude maximale : ", altitude
