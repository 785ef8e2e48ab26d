# ---------------------------------------------------------------- l'algorithme Chaines
# Les chaînes : lecture, parcours, caractères, comparaison
mot: str
envers: str
i: int
voyelles: int
c: str
# Pour les messages d'erreur : ligne Python -> ligne de l'algorithme.
LIGNES.update({182: 4, 183: 4, 184: 5, 185: 5, 186: 6, 190: 8, 191: 9, 192: 10, 193: 11, 194: 12, 195: 13, 196: 14, 197: 15, 198: 16, 199: 19, 200: 20, 201: 21, 202: 22, 203: 23, 204: 24, 205: 25, 206: 27, 207: 28, 208: 29})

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
