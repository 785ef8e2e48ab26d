Algorithme ToursDeHanoi
{ Exercice 3 (récursivité) : déplacer n disques de la tour A vers la tour C }
Variables
   n : entier

Procédure hanoi(E n : entier, E dep : caractère, E arr : caractère, E inter : caractère)
Début
   Si n > 0 alors
      hanoi(n - 1, dep, inter, arr)
      Écrire("Disque ", n, " : ", dep, " -> ", arr)
      hanoi(n - 1, inter, arr, dep)
   FinSi
Fin

{ nombre de déplacements : u(0) = 0, u(n) = 2 u(n-1) + 1 }
Fonction nbCoups(E n : entier) : entier
Début
   Si n = 0 alors
      retourner 0
   Sinon
      retourner 2 * nbCoups(n - 1) + 1
   FinSi
Fin

Début
   Lire(n)
   hanoi(n, 'A', 'C', 'B')
   Écrire("Nombre de déplacements : ", nbCoups(n))
Fin
