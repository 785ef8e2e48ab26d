ALGORITHME GestionStock
// Gestion du stock d'un article à l'aide d'un menu
// 1 : entrée en stock, 2 : sortie de stock, 3 : état du stock, 0 : quitter

VAR
   stock, choix, qte, nbOps : ENTIER

PROCEDURE AfficherMenu()
DEBUT
   ECRIRE "1-Entree  2-Sortie  3-Etat  0-Quitter"
FIN

DEBUT
   stock <- 0
   nbOps <- 0
   AfficherMenu()
   LIRE choix
   TANTQUE choix <> 0 FAIRE
      SI choix = 1 ALORS
         LIRE qte
         stock <- stock + qte
         ECRIRE "Entrée de ", qte, " unités"
      SINON
         SI choix = 2 ALORS
            LIRE qte
            SI qte > stock ALORS
               ECRIRE "Stock insuffisant (", stock, " disponibles)"
            SINON
               stock <- stock - qte
               ECRIRE "Sortie de ", qte, " unités"
            FINSI
         SINON
            SI choix = 3 ALORS
               ECRIRE "Stock actuel : ", stock
            SINON
               ECRIRE "Choix invalide"
            FINSI
         FINSI
      FINSI
      nbOps <- nbOps + 1
      AfficherMenu()
      LIRE choix
   FINTANTQUE
   ECRIRE "Fin du programme après ", nbOps, " opérations"
FIN
