Algorithme : facture d'eau d'un foyer

Variables
   ancien est un entier
   nouveau est un entier
   conso est un entier
   montant est un réel
   tva est un réel

Entrée
   Saisir ancien
   Saisir nouveau

Initialisation
   conso prend la valeur nouveau - ancien
   montant prend la valeur 25

Traitement
   Si conso <= 30 alors
      montant prend la valeur montant + conso * 1.5
   Sinon
      Si conso <= 100 alors
         montant prend la valeur montant + 30 * 1.5 + (conso - 30) * 2
      Sinon
         montant prend la valeur montant + 30 * 1.5 + 70 * 2 + (conso - 100) * 2.8
      Fin Si
   Fin Si
   tva prend la valeur montant * 0.2

Sortie
   Afficher "Consommation : ", conso, " m³"
   Afficher "Montant HT : ", montant, " €"
   Afficher "TVA : ", tva, " €"
   Afficher "Montant TTC : ", montant + tva, " €"
