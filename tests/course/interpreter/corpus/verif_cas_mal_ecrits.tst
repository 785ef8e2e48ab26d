Cas : un
Attendu : rien

Cas : deux
Données :
1
2
