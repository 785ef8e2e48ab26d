Algorithme Remise
// prix à payer avec remise de 10% au-dessus de 100 euros
// et 5 euros de moins pour les clients qui ont la carte

Variables
   prix, total, remise, apayer : réel
   quantite : entier
   carte : caractère

Début
   Ecrire("Prix unitaire ?")
   Lire(prix)
   Ecrire("Quantité ?")
   Lire(quantite)
   Ecrire("Avez-vous la carte fidélité (o/n) ?")
   Lire(carte)
   total ← prix * quantite
   Si total > 100 Alors
      remise ← total * 10 / 100
   Sinon
      remise ← 0
   FinSi
   Si carte = 'o' Alors
      remise ← remise + 5
   FinSi
   apayer ← total - remise
   Ecrire("Total : ", total, " euros")
   Ecrire("Remise : ", remise, " euros")
   Ecrire("A payer : ", apayer, " euros")
   Si apayer >= 50 Alors
      Ecrire("Livraison offerte")
   Sinon
      Ecrire("Frais de livraison : 4.9 euros")
   FinSi
Fin
