Cas : un
Données : 1
Attendu : 1
