# ---------------------------------------------------------------- l'algorithme Chaines
# Les chaînes : lecture, parcours, caractères, comparaison
mot: str
envers: str
i: int
voyelles: int
c: str
# Pour les messages d'erreur : ligne Python -> ligne de l'algorithme.
LIGNES.update({181: 4, 182: 4, 183: 5, 184: 5, 185: 6, 189: 8, 190: 9, 191: 10, 192: 11, 193: 12, 194: 13, 195: 14, 196: 15, 197: 16, 198: 19, 199: 20, 200: 21, 201: 22, 202: 23, 203: 24, 204: 25, 205: 27, 206: 28, 207: 29})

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
