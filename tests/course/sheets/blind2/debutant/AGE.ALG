Algorithme Age
// calcule l'âge à partir de l'année de naissance

Variables
   prenom : chaîne
   annee_naissance, annee_actuelle, age : entier

Début
   Ecrire("Quel est ton prénom ?")
   Lire(prenom)
   Ecrire("En quelle année es-tu né ?")
   Lire(annee_naissance)
   Ecrire("En quelle année sommes-nous ?")
   Lire(annee_actuelle)
   age ← annee_actuelle - annee_naissance
   Ecrire("Bonjour ", prenom, ", cette année tu as ou tu vas avoir ", age, " ans.")
   Si age >= 18 Alors
      Ecrire("Tu es majeur.")
   Sinon
      Ecrire("Tu es mineur, encore ", 18 - age, " an(s) avant d'être majeur.")
   FinSi
   Si age >= 16 et age < 18 Alors
      Ecrire("Tu peux déjà commencer la conduite accompagnée.")
   FinSi
Fin
