Algorithme factorielle_et_fibonacci
// TP4 : fonctions (une iterative, une recursive)
const N : 10

Fonction fact(p : entier) : entier
variables i, f : entier
Debut
  f <- 1
  pour i de 2 a p faire
    f <- f*i
  finpour
  retourner f
Fin

Fonction fibo(p : entier) : entier
Debut
  si p <= 2 alors
    retourner 1
  sinon
    retourner fibo(p-1) + fibo(p-2)
  finsi
Fin

variables k, m : entier
Debut
  ecrire("Les " , N , " premiers termes de la suite de Fibonacci :")
  pour k de 1 a N faire
    ecrire("F(" , k , ") = " , fibo(k))
  finpour
  ecrire("Entrer un entier positif :")
  lire(m)
  tant que m < 0 faire
    ecrire("negatif ! recommencer :")
    lire(m)
  fintantque
  ecrire(m , "! = " , fact(m))
Fin
