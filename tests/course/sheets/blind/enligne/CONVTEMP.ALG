// Exercice 3.4 : conversion Celsius -> Fahrenheit, puis appréciation.
Variables C, F en Numérique
Début
Ecrire "Température en degrés Celsius :"
Lire C
F ← C * 9 / 5 + 32
Ecrire C, " °C valent ", F, " °F"
Si C <= 0 Alors
  Ecrire "Il gèle"
SinonSi C < 15 Alors
  Ecrire "Il fait frais"
SinonSi C < 25 Alors
  Ecrire "Il fait bon"
Sinon
  Ecrire "Il fait chaud"
FinSi
Fin
