# ---------------------------------------------------------------- l'algorithme Chaines
# Les chaînes : lecture, parcours, caractères, comparaison
mot: str
envers: str
i: int
voyelles: int
c: str
# Pour les messages d'erreur : ligne Python -> ligne de l'algorithme.
LIGNES.update({499: 4, 500: 4, 501: 5, 502: 5, 503: 6, 507: 8, 508: 9, 509: 10, 510: 11, 511: 12, 512: 13, 513: 14, 514: 15, 515: 16, 516: 19, 517: 20, 518: 21, 519: 22, 520: 23, 521: 24, 522: 25, 523: 27, 524: 28, 525: 29})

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
