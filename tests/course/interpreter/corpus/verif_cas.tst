# Un cas par verdict.
Cas : juste
Données : 4
Attendu :
Donner n :
La somme vaut 10
Le tiers vaut 3.333333
La moyenne vaut 2
Fin

Cas : une ligne fausse
Données : 3
Attendu : Donner n :
Attendu : La somme vaut 7

Cas : une ligne manquante
Données : 2
Attendu :
Donner n :
La somme vaut 3
Le tiers vaut 1
La moyenne vaut 1
Au revoir
Fin

Cas : une ligne de trop
Données : 1
Attendu : Donner n :
Attendu : La somme vaut 1

Cas : une erreur d'exécution
Données : 0
Attendu : Donner n :

Cas : une boucle sans fin
Données : -1
Attendu : Donner n :

Cas : une donnée qui manque
Attendu : Donner n :

# 3.33 vaut 3.333333 à deux décimales, 1.6666 ne vaut pas 1.666667.
Cas : à deux décimales
Décimales : 2
Données : 4
Attendu :
Donner n :
La somme vaut 10
Le tiers vaut 3.33
La moyenne vaut 2.00
Fin

Cas : à deux décimales, une ligne fausse
Décimales : 2
Données : 2
Attendu : Donner n :
Attendu : La somme vaut 3
Attendu : Le tiers vaut 1.1
