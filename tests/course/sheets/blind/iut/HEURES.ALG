ALGORITHME ConversionDuree
(* Conversion d'une durée donnée en secondes en heures, minutes, secondes *)
CONST
    SEC_PAR_HEURE = 3600
    SEC_PAR_MIN = 60
VAR
    total, h, m, s, reste : ENTIER
DEBUT
    ECRIRE("Durée en secondes :")
    LIRE(total)
    h <- total DIV SEC_PAR_HEURE
    reste <- total % SEC_PAR_HEURE
    m <- reste DIV SEC_PAR_MIN
    s <- reste % SEC_PAR_MIN
    ECRIRE(total, " s = ", h, " h ", m, " min ", s, " s")
    ECRIRE("Vérification : ", h * SEC_PAR_HEURE + m * SEC_PAR_MIN + s, " s")
    ECRIRE("Soit ", total / SEC_PAR_HEURE, " heures")
FIN
