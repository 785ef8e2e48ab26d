# ---------------------------------------------------------------- l'algorithme Tableaux
# Tableaux à une et deux dimensions, copie, tableau de chaînes
N = 4
t = Tableau("t", 1, 4)
u = Tableau("u", 1, 4)
m = Tableau("m", (1, 2), (0, 2))
noms = Tableau("noms", 1, 2)
i: int
j: int
# Pour les messages d'erreur : ligne Python -> ligne de l'algorithme.
LIGNES.update({
    334: 4, 335: 6, 336: 6, 337: 7, 338: 8, 339: 9, 340: 9, 348: 11, 349: 12, 350: 14,
    351: 15, 352: 16, 353: 17, 354: 18, 355: 19, 356: 22, 357: 23, 358: 23, 359: 24,
    360: 25, 361: 26
})

for i in range(1, N + 1):
    t[i] = lire_entier("t", i)
u.recopier(t)
u[1] = 0
print(f"{t[1]} {u[1]} {t[N]}")
for i in range(1, 3):
    for j in range(0, 3):
        m[i, j] = i + j / 2.0
print(f"{texte(m[1, 0])} {texte(m[2, 1])} {texte(m[2, 2])}")
noms[1] = lire_chaîne("noms", 1)
noms[2] = lire_chaîne("noms", 2)
noms[2] = changer_caractère(noms[2], 1, "Z", "noms")
print(f"{noms[1]} et {noms[2]}")
terminer()  # « Fin de l'exécution », comme M-T-P.Exe
