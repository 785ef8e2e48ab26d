Algorithme : au bout de combien d'années un capital placé double-t-il ?

Variables
   capital est un réel
   taux est un réel
   objectif est un réel
   annee est un entier

Entrée
   Saisir capital
   Saisir taux

Initialisation
   objectif prend la valeur 2 * capital
   annee prend la valeur 0

Traitement
   Tant que capital < objectif faire
      capital prend la valeur capital * (1 + taux / 100)
      annee prend la valeur annee + 1
      Afficher "Année ", annee, " : ", capital
   Fin Tant que

Sortie
   Afficher "Le capital a doublé au bout de ", annee, " ans."
