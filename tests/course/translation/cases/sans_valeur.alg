ALGORITHME SansValeur
{ Un REEL passé par référence sans valeur, écrit par le module : le
  message nomme le paramètre }
VAR
   r : REEL

PROCEDURE Montrer(VAR u : REEL)
DEBUT
   ECRIRE("u = ", u)
FIN

DEBUT
   Montrer(r)
FIN
