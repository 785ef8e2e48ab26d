VAR n : ENTIER
FONCTION F() : ENTIER
DEBUT
   n <- n + 1
   RETOURNER n
FIN
DEBUT
   n <- 0
   SELON F()
      5 : ECRIRE("cinq")
      1, 2 : ECRIRE("un ou deux")
      SINON ECRIRE("autre")
   FINSELON
   ECRIRE(n)
FIN
