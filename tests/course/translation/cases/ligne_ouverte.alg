ALGORITHME LigneOuverte
VAR b : BOOLEEN
DEBUT
   // ECRIRE laisse la ligne ouverte quand l'algorithme a des ECRIRELN ;
   // une valeur refusée ne la ferme pas
   ECRIRELN("Réponse :")
   ECRIRE("oui ou non ? ")
   LIRE(b)
FIN
