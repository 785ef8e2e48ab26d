# Les cas de MAXIMUM.ALG : le plus grand d'une liste de nombres lus.
# Un cas donne une donnée par ligne, dans l'ordre des LIRE.

Cas : trois nombres
Données : 3
Données : 1.5
Données : 2.25
Données : -7
Attendu :
Combien de nombres ?
Nombre 1 :
Nombre 2 :
Nombre 3 :
Le plus grand est 2.25
Fin

Cas : rien que des négatifs
Données :
2
-4
-3
Fin
Attendu :
Combien de nombres ?
Nombre 1 :
Nombre 2 :
Le plus grand est -3
Fin

Cas : zéro nombre, puis un
Données :
0
1
8
Fin
Attendu :
Combien de nombres ?
Il en faut au moins un :
Nombre 1 :
Le plus grand est 8
Fin

# Les réels comparés à deux décimales : 3.14159 vaut 3.14.
Cas : à deux décimales
Décimales : 2
Données :
2
3.14159
2.5
Fin
Attendu :
Combien de nombres ?
Nombre 1 :
Nombre 2 :
Le plus grand est 3.14
Fin
