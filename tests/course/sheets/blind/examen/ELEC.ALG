ALGORITHME FactureElectricite
// Facturation par tranches : 0,15 le kWh jusqu'à 100 kWh, 0,12 de 101 à 300 kWh,
// 0,10 au-delà ; abonnement de 12,50 ajouté au montant HT ; TVA 20 %.

CONSTANTES
    ABONNEMENT = 12.5
    PRIX_T1 = 0.15
    PRIX_T2 = 0.12
    PRIX_T3 = 0.10
    TVA = 0.2

VARIABLES
    nbClients, k, ancien, nouveau, conso : ENTIER
    montant, ttc, totalTTC : RÉEL

DÉBUT
    totalTTC ← 0
    AFFICHER "Nombre de relevés :"
    SAISIR nbClients
    POUR k DE 1 À nbClients PAS DE 1 FAIRE
        AFFICHER "Relevé n° ", k
        AFFICHER "Ancien index :"
        SAISIR ancien
        AFFICHER "Nouvel index :"
        SAISIR nouveau
        TANT QUE nouveau < ancien FAIRE
            AFFICHER "Erreur : le nouvel index doit être au moins égal à ", ancien
            SAISIR nouveau
        FIN TANT QUE
        conso ← nouveau - ancien
        SI conso ≤ 100 ALORS
            montant ← conso * PRIX_T1
        SINON SI conso ≤ 300 ALORS
            montant ← 100 * PRIX_T1 + (conso - 100) * PRIX_T2
        SINON
            montant ← 100 * PRIX_T1 + 200 * PRIX_T2 + (conso - 300) * PRIX_T3
        FIN SI
        montant ← montant + ABONNEMENT
        ttc ← montant * (1 + TVA)
        AFFICHER "Consommation : ", conso, " kWh"
        AFFICHER "Montant HT : ", montant
        AFFICHER "Montant TTC : ", ttc
        totalTTC ← totalTTC + ttc
    FIN POUR
    AFFICHER "Total facturé TTC : ", totalTTC
FIN
