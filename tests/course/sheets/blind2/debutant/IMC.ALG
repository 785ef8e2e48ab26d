Algorithme IMC
// calcul de l'indice de masse corporelle : poids / (taille x taille)

Variables
   poids, taille, imc : réel

Début
   Ecrire("Entrez votre poids en kg :")
   Lire(poids)
   Ecrire("Entrez votre taille en mètres :")
   Lire(taille)
   imc <- poids / (taille * taille)
   Ecrire("Votre IMC est de ", imc)
   Si imc < 18.5 Alors
      Ecrire("Insuffisance pondérale")
   Sinon si imc < 25 Alors
      Ecrire("Corpulence normale")
   Sinon si imc < 30 Alors
      Ecrire("Surpoids")
   Sinon
      Ecrire("Obésité")
   FinSi
   Ecrire("Poids idéal pour un IMC de 22 : ", 22 * taille * taille, " kg")
Fin
