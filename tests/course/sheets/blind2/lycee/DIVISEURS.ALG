Algorithme : diviseurs d'un entier, nombre parfait

Variables
   n est un entier
   d est un entier
   nb est un entier
   somme est un entier

Entrée
   Saisir n

Initialisation
   nb prend la valeur 0
   somme prend la valeur 0

Traitement et sortie
   Afficher "Diviseurs de ", n, " :"
   Pour d allant de 1 à n
      Si n MOD d = 0 alors
         Afficher d
         nb prend la valeur nb + 1
         Si d < n alors
            somme prend la valeur somme + d
         Fin Si
      Fin Si
   Fin Pour
   Afficher "Nombre de diviseurs : ", nb
   Si somme = n alors
      Afficher n, " est un nombre parfait"
   Sinon
      Afficher n, " n'est pas parfait (somme des diviseurs stricts : ", somme, ")"
   Fin Si
