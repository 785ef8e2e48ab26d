# ---------------------------------------------------------------- l'algorithme Chaines
# Les chaînes : lecture, parcours, caractères, comparaison
mot: str
envers: str
i: int
voyelles: int
c: str
# Pour les messages d'erreur : ligne Python -> ligne de l'algorithme.
LIGNES.update({184: 4, 185: 4, 186: 5, 187: 5, 188: 6, 192: 8, 193: 9, 194: 10, 195: 11, 196: 12, 197: 13, 198: 14, 199: 15, 200: 16, 201: 19, 202: 20, 203: 21, 204: 22, 205: 23, 206: 24, 207: 25, 208: 27, 209: 28, 210: 29})

print("Un mot : ")
mot = lire_chaîne("mot")
envers = ""
voyelles = 0
for i in range(len(mot), 0, -1):
    c = caractère(mot, i, "mot")
    envers = envers + c
    if c == "a" or c == "e" or c == "i" or c == "o" or c == "u":
        voyelles = entier(voyelles + 1)
print(f"À l'envers : {envers} ; voyelles : {voyelles}")
if mot == envers:
    print("C'est un palindrome")
elif mot < envers:
    print(f"{mot} vient avant {envers}")
else:
    print(f"{mot} vient après {envers}")
mot = changer_caractère(mot, 1, "X", "mot")
print(f"Avec un X : {mot}")
terminer()  # « Fin de l'exécution », comme M-T-P.Exe
