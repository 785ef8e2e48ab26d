# ---------------------------------------------------------------- l'algorithme Chaines
# Les chaînes : lecture, parcours, caractères, comparaison
mot: str
envers: str
i: int
voyelles: int
c: str
# Pour les messages d'erreur : ligne Python -> ligne de l'algorithme.
LIGNES.update({176: 4, 177: 4, 178: 5, 179: 5, 180: 6, 184: 8, 185: 9, 186: 10, 187: 11, 188: 12, 189: 13, 190: 14, 191: 15, 192: 16, 193: 19, 194: 20, 195: 21, 196: 22, 197: 23, 198: 24, 199: 25, 200: 27, 201: 28, 202: 29})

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
