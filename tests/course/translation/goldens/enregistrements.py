# ---------------------------------------------------------------- l'algorithme Enregistrements
N = 3
a_x: int = None  # passé par référence : None avant sa valeur
a_y: int = None  # passé par référence : None avant sa valeur
b_x: int
b_y: int
c_x: int
c_y: int
nu_x = Tableau("nu.x", 1, 3)
nu_y = Tableau("nu.y", 1, 3)
copie_x = Tableau("copie.x", 1, 3)
copie_y = Tableau("copie.y", 1, 3)
e_nom: str
e_naissance_jour: int
e_naissance_mois: int
e_notes = Tableau("e.notes", 1, 2)
classe_nom = Tableau("classe.nom", 1, 2)
classe_naissance_jour = Tableau("classe.naissance.jour", 1, 2)
classe_naissance_mois = Tableau("classe.naissance.mois", 1, 2)
classe_notes = Tableau("classe.notes", (1, 2), (1, 2))
i: int
v_x = Tableau("v.x", 0, -1)  # sans cases avant REDIM
v_y = Tableau("v.y", 0, -1)  # sans cases avant REDIM
Milieu_1_x: int = None
Milieu_1_y: int = None
Milieu_2_x: int = None
Milieu_2_y: int = None
Milieu_3_x: int = None
Milieu_3_y: int = None
Oppose_4_x: int = None
Oppose_4_y: int = None
Somme_5_x: int = None
Somme_5_y: int = None
Somme_6_x: int = None
Somme_6_y: int = None

def Milieu(a_x: int, a_y: int, b_x: int, b_y: int, Milieu_x: int, Milieu_y: int):
    # une fonction qui rend un enregistrement : ses champs sont rendus un à un
    m_x: int
    m_y: int
    m_x = quotient(entier(a_x + b_x), 2)
    m_y = quotient(entier(a_y + b_y), 2)
    Milieu_x = m_x
    Milieu_y = m_y
    return Milieu_x, Milieu_y


def Oppose(p_x: int, p_y: int, Oppose_x: int, Oppose_y: int):
    # une fonction qui rend un enregistrement : ses champs sont rendus un à un
    Oppose_x = entier(-p_x)
    Oppose_y = entier(-p_y)
    return Oppose_x, Oppose_y


def Somme(t_x: Tableau, t_y: Tableau, n: int, Somme_x: int, Somme_y: int):
    # une fonction qui rend un enregistrement : ses champs sont rendus un à un
    t_x = t_x.copie()  # passé par valeur : une copie
    t_y = t_y.copie()  # passé par valeur : une copie
    s_x: int
    s_y: int
    Somme_7_x: int = None
    Somme_7_y: int = None
    if n == 0:
        s_x = 0
        s_y = 0
        Somme_x = s_x
        Somme_y = s_y
        return Somme_x, Somme_y
    Somme_7_x, Somme_7_y = Somme(t_x, t_y, entier(n - 1), Somme_7_x, Somme_7_y)
    s_x = Somme_7_x
    s_y = Somme_7_y
    s_x = entier(s_x + t_x[n])
    s_y = entier(s_y + t_y[n])
    Somme_x = s_x
    Somme_y = s_y
    return Somme_x, Somme_y


def Decaler(p_x: int, p_y: int, d: int):
    # p.x, p.y : paramètres par référence, que Python n'a pas : la fonction rend leur valeur, que l'appel range
    p_x = entier(p_x + d)
    return p_x, p_y


def Changer(p_x: int, p_y: int):
    p_x = 1000


def Tout(t_x: Tableau, t_y: Tableau):
    i: int
    for i in range(1, 4):
        t_x[i], t_y[i] = Decaler(t_x.case(i), t_y.case(i), 10)

# Pour les messages d'erreur : ligne Python -> ligne de l'algorithme.
LIGNES.update({308: 2, 309: 60, 310: 60, 311: 60, 312: 60, 313: 60, 314: 60, 315: 61, 316: 61, 317: 61, 318: 61, 319: 62, 320: 62, 321: 62, 322: 62, 323: 63, 324: 63, 325: 63, 326: 63, 327: 64, 328: 65, 329: 65, 330: 71, 331: 71, 332: 73, 333: 73, 334: 73, 335: 73, 336: 74, 337: 74, 338: 80, 339: 80, 340: 80, 341: 80, 343: 14, 345: 15, 346: 15, 347: 17, 348: 18, 349: 19, 350: 19, 351: 19, 354: 22, 356: 24, 357: 25, 358: 26, 361: 28, 363: 28, 364: 28, 365: 29, 366: 29, 367: 36, 368: 36, 369: 31, 370: 32, 371: 33, 372: 34, 373: 34, 374: 34, 375: 36, 376: 36, 377: 36, 378: 37, 379: 38, 380: 39, 381: 39, 382: 39, 385: 42, 387: 44, 388: 45, 391: 47, 392: 49, 395: 52, 396: 53, 397: 55, 398: 56, 404: 67, 405: 68, 406: 69, 407: 70, 408: 71, 409: 71, 410: 71, 411: 72, 412: 73, 413: 73, 414: 73, 415: 74, 416: 74, 417: 74, 418: 75, 419: 76, 420: 77, 421: 78, 422: 80, 423: 80, 424: 80, 425: 81, 426: 81, 427: 82, 428: 83, 429: 84, 430: 85, 431: 86, 432: 87, 433: 88, 434: 89, 435: 90, 436: 91, 437: 92, 438: 93, 439: 93, 440: 94, 441: 95, 442: 96, 443: 96, 444: 97, 445: 98, 446: 98, 447: 99, 448: 99, 449: 100, 450: 101})
NOMS.update({"Milieu_1_x": "Milieu(1).x", "Milieu_1_y": "Milieu(1).y", "Milieu_2_x": "Milieu(2).x", "Milieu_2_y": "Milieu(2).y", "Milieu_3_x": "Milieu(3).x", "Milieu_3_y": "Milieu(3).y", "Milieu_x": "Milieu.x", "Milieu_y": "Milieu.y", "Oppose_4_x": "Oppose(4).x", "Oppose_4_y": "Oppose(4).y", "Oppose_x": "Oppose.x", "Oppose_y": "Oppose.y", "Somme_5_x": "Somme(5).x", "Somme_5_y": "Somme(5).y", "Somme_6_x": "Somme(6).x", "Somme_6_y": "Somme(6).y", "Somme_7_x": "Somme(7).x", "Somme_7_y": "Somme(7).y", "Somme_x": "Somme.x", "Somme_y": "Somme.y", "a_x": "a.x", "a_y": "a.y", "b_x": "b.x", "b_y": "b.y", "c_x": "c.x", "c_y": "c.y", "classe_naissance_jour": "classe.naissance.jour", "classe_naissance_mois": "classe.naissance.mois", "classe_nom": "classe.nom", "classe_notes": "classe.notes", "copie_x": "copie.x", "copie_y": "copie.y", "e_naissance_jour": "e.naissance.jour", "e_naissance_mois": "e.naissance.mois", "e_nom": "e.nom", "e_notes": "e.notes", "m_x": "m.x", "m_y": "m.y", "nu_x": "nu.x", "nu_y": "nu.y", "p_x": "p.x", "p_y": "p.y", "s_x": "s.x", "s_y": "s.y", "t_x": "t.x", "t_y": "t.y", "v_x": "v.x", "v_y": "v.y"})

a_x = 2
a_y = 4
b_x = 6
b_y = 10
Milieu_1_x, Milieu_1_y = Milieu(a_x, a_y, b_x, b_y, Milieu_1_x, Milieu_1_y)
c_x = Milieu_1_x
c_y = Milieu_1_y
print(f"{c_x} {c_y}")
Milieu_2_x, Milieu_2_y = Milieu(a_x, a_y, b_x, b_y, Milieu_2_x, Milieu_2_y)
Milieu_3_x, Milieu_3_y = Milieu(a_x, a_y, Milieu_2_x, Milieu_2_y, Milieu_3_x, Milieu_3_y)
print(Milieu_3_x)
Oppose_4_x, Oppose_4_y = Oppose(c_x, c_y, Oppose_4_x, Oppose_4_y)
c_x = Oppose_4_x
c_y = Oppose_4_y
print(f"{c_x} {c_y}")
for i in range(1, N + 1):
    nu_x[i] = i
    nu_y[i] = entier(i * i)
Somme_5_x, Somme_5_y = Somme(nu_x, nu_y, N, Somme_5_x, Somme_5_y)
Somme_6_x, Somme_6_y = Somme(nu_x, nu_y, N, Somme_6_x, Somme_6_y)
print(f"{Somme_5_x} {Somme_6_y}")
copie_x.recopier(nu_x)
copie_y.recopier(nu_y)
Tout(nu_x, nu_y)
print(f"{nu_x[1]} {copie_x[1]}")
Changer(a_x, a_y)
a_x, a_y = Decaler(a_x, a_y, 1)
print(a_x)
e_nom = "Ada"
e_naissance_jour = 10
e_naissance_mois = 12
e_notes[1] = 15.5
e_notes[2] = 12.0
classe_nom[2] = e_nom
classe_naissance_jour[2] = e_naissance_jour
classe_naissance_mois[2] = e_naissance_mois
classe_notes[2, 2] = e_notes[1]
print(classe_nom[2], " ", classe_naissance_mois[2], " ", texte(classe_notes[2, 2]), " ", caractère(e_nom, 1, "e.nom"), sep="")
classe_naissance_jour[1] = lire_entier("classe.naissance.jour", 1)
e_notes[2] = lire_réel("e.notes", 2)
print(texte(classe_naissance_jour[1] + e_notes[2]))
v_x.redim(2)
v_y.redim(2)
v_x[2] = a_x
v_y[2] = a_y
print(v_x[2])
terminer()  # « Fin de l'exécution », comme M-T-P.Exe
