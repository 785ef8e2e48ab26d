Algorithme NombreMystere
// Jeu à deux joueurs : le joueur 1 choisit un nombre secret entre 1 et 100,
// le joueur 2 dispose de MAXESSAIS propositions pour le trouver.

Constantes
   MAXESSAIS = 6

Fonction appreciation(n : entier) : chaîne
Début
   Selon n
      cas 1 : Retourner "coup de chance !"
      cas 2, 3 : Retourner "excellent !"
      cas 4, 5 : Retourner "bien joué."
      sinon : Retourner "juste à temps..."
   FinSelon
FinFonction

Variables
   secret, prop, essais : entier
   trouve : booléen

Début
   Écrire("Joueur 1, nombre secret entre 1 et 100 :")
   Répéter
      Lire(secret)
   Jusqu'à secret ≥ 1 et secret ≤ 100
   essais ← 0
   trouve ← faux
   Répéter
      Lire(prop)
      essais ← essais + 1
      Si prop < secret alors
         Écrire(prop, " : c'est plus")
      Sinon
         Si prop > secret alors
            Écrire(prop, " : c'est moins")
         Sinon
            trouve ← vrai
         FinSi
      FinSi
   Jusqu'à trouve ou essais = MAXESSAIS
   Si trouve alors
      Écrire("Trouvé en ", essais, " essai(s) : ", appreciation(essais))
   Sinon
      Écrire("Perdu ! Le nombre secret était ", secret)
   FinSi
Fin
