# ---------------------------------------------------------------- l'algorithme Enregistrements
N = 3
a_x: int = sans_valeur()  # passé par référence
a_y: int = sans_valeur()  # passé par référence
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
Milieu_1_x: int = sans_valeur()
Milieu_1_y: int = sans_valeur()
Milieu_2_x: int = sans_valeur()
Milieu_2_y: int = sans_valeur()
Milieu_3_x: int = sans_valeur()
Milieu_3_y: int = sans_valeur()
Oppose_4_x: int = sans_valeur()
Oppose_4_y: int = sans_valeur()
Somme_5_x: int = sans_valeur()
Somme_5_y: int = sans_valeur()
Somme_6_x: int = sans_valeur()
Somme_6_y: int = sans_valeur()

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
    Somme_7_x: int = sans_valeur()
    Somme_7_y: int = sans_valeur()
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
LIGNES.update({
    361: 2, 362: 60, 363: 60, 364: 60, 365: 60, 366: 60, 367: 60, 368: 61, 369: 61,
    370: 61, 371: 61, 372: 62, 373: 62, 374: 62, 375: 62, 376: 63, 377: 63, 378: 63,
    379: 63, 380: 64, 381: 65, 382: 65, 383: 71, 384: 71, 385: 73, 386: 73, 387: 73,
    388: 73, 389: 74, 390: 74, 391: 80, 392: 80, 393: 80, 394: 80, 396: 14, 398: 15,
    399: 15, 400: 17, 401: 18, 402: 19, 403: 19, 404: 19, 407: 22, 409: 24, 410: 25,
    411: 26, 414: 28, 416: 28, 417: 28, 418: 29, 419: 29, 420: 36, 421: 36, 422: 31,
    423: 32, 424: 33, 425: 34, 426: 34, 427: 34, 428: 36, 429: 36, 430: 36, 431: 37,
    432: 38, 433: 39, 434: 39, 435: 39, 438: 42, 440: 44, 441: 45, 444: 47, 445: 49,
    448: 52, 449: 53, 450: 55, 451: 56, 488: 67, 489: 68, 490: 69, 491: 70, 492: 71,
    493: 71, 494: 71, 495: 72, 496: 73, 497: 73, 498: 73, 499: 74, 500: 74, 501: 74,
    502: 75, 503: 76, 504: 77, 505: 78, 506: 80, 507: 80, 508: 80, 509: 81, 510: 81,
    511: 82, 512: 83, 513: 84, 514: 85, 515: 86, 516: 87, 517: 88, 518: 89, 519: 90,
    520: 91, 521: 92, 522: 93, 523: 93, 524: 94, 525: 95, 526: 96, 527: 96, 528: 97,
    529: 98, 530: 98, 531: 99, 532: 99, 533: 100, 534: 101
})
NOMS.update({
    "Milieu_1_x": "Milieu(1).x", "Milieu_1_y": "Milieu(1).y",
    "Milieu_2_x": "Milieu(2).x", "Milieu_2_y": "Milieu(2).y",
    "Milieu_3_x": "Milieu(3).x", "Milieu_3_y": "Milieu(3).y", "Milieu_x": "Milieu.x",
    "Milieu_y": "Milieu.y", "Oppose_4_x": "Oppose(4).x", "Oppose_4_y": "Oppose(4).y",
    "Oppose_x": "Oppose.x", "Oppose_y": "Oppose.y", "Somme_5_x": "Somme(5).x",
    "Somme_5_y": "Somme(5).y", "Somme_6_x": "Somme(6).x", "Somme_6_y": "Somme(6).y",
    "Somme_7_x": "Somme(7).x", "Somme_7_y": "Somme(7).y", "Somme_x": "Somme.x",
    "Somme_y": "Somme.y", "a_x": "a.x", "a_y": "a.y", "b_x": "b.x", "b_y": "b.y",
    "c_x": "c.x", "c_y": "c.y", "classe_naissance_jour": "classe.naissance.jour",
    "classe_naissance_mois": "classe.naissance.mois", "classe_nom": "classe.nom",
    "classe_notes": "classe.notes", "copie_x": "copie.x", "copie_y": "copie.y",
    "e_naissance_jour": "e.naissance.jour", "e_naissance_mois": "e.naissance.mois",
    "e_nom": "e.nom", "e_notes": "e.notes", "m_x": "m.x", "m_y": "m.y", "nu_x": "nu.x",
    "nu_y": "nu.y", "p_x": "p.x", "p_y": "p.y", "s_x": "s.x", "s_y": "s.y",
    "t_x": "t.x", "t_y": "t.y", "v_x": "v.x", "v_y": "v.y"
})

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
classe_naissance_jour[1] = lire_entier("classe[1].naissance.jour")
e_notes[2] = lire_réel("e.notes", 2)
print(texte(classe_naissance_jour[1] + e_notes[2]))
v_x.redim(2)
v_y.redim(2)
v_x[2] = a_x
v_y[2] = a_y
print(v_x[2])
terminer()  # « Fin de l'exécution », comme M-T-P.Exe
