ALGORITHME Fibonacci
{ fib(30) par la récursivité double }
FONCTION Fib(n : ENTIER) : ENTIER
DEBUT
   SI n < 2 ALORS
      RETOURNER n
   FINSI
   RETOURNER Fib(n - 1) + Fib(n - 2)
FIN
DEBUT
   ECRIRE(Fib(30))
FIN
