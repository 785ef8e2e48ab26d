ALGORITHME Commentaires
{ Un commentaire sur une ligne }
   { Un commentaire
        sur trois lignes, dont le milieu garde
  exactement ses blancs }
VAR
     n : ENTIER   // la valeur lue   
  
DEBUT
         n <- 0 ; ECRIRE("n vaut ", n)   
  /* un commentaire qui commence une ligne
     et la suivante */
       SI n = 0 ALORS   { fin de ligne }
ECRIRE("{ pas un commentaire }")
       FINSI

	TANTQUE n < 3 FAIRE
	n <- n + 1 /* sur
deux lignes */
	FINTANTQUE
   // dernier mot
   FIN
