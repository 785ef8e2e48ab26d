# Les cas de SOMME.ALG : la somme des n premiers entiers.
# Chaque cas donne ce que l'on tape (Données) et ce que l'algorithme
# doit écrire (Attendu), une ligne chacun ; Alt-V les vérifie tous.

Cas : n = 5
Données : 5
Attendu : Donner n :
Attendu : La somme vaut 15

Cas : un seul entier
Données : 1
Attendu : Donner n :
Attendu : La somme vaut 1

Cas : aucun entier
Données : 0
Attendu : Donner n :
Attendu : La somme vaut 0

# La forme en bloc : les lignes telles quelles, jusqu'à « Fin ».
Cas : n = 100
Données : 100
Attendu :
Donner n :
La somme vaut 5050
Fin
