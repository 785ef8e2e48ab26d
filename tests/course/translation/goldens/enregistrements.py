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
LIGNES.update({359: 2, 360: 60, 361: 60, 362: 60, 363: 60, 364: 60, 365: 60, 366: 61, 367: 61, 368: 61, 369: 61, 370: 62, 371: 62, 372: 62, 373: 62, 374: 63, 375: 63, 376: 63, 377: 63, 378: 64, 379: 65, 380: 65, 381: 71, 382: 71, 383: 73, 384: 73, 385: 73, 386: 73, 387: 74, 388: 74, 389: 80, 390: 80, 391: 80, 392: 80, 394: 14, 396: 15, 397: 15, 398: 17, 399: 18, 400: 19, 401: 19, 402: 19, 405: 22, 407: 24, 408: 25, 409: 26, 412: 28, 414: 28, 415: 28, 416: 29, 417: 29, 418: 36, 419: 36, 420: 31, 421: 32, 422: 33, 423: 34, 424: 34, 425: 34, 426: 36, 427: 36, 428: 36, 429: 37, 430: 38, 431: 39, 432: 39, 433: 39, 436: 42, 438: 44, 439: 45, 442: 47, 443: 49, 446: 52, 447: 53, 448: 55, 449: 56, 455: 67, 456: 68, 457: 69, 458: 70, 459: 71, 460: 71, 461: 71, 462: 72, 463: 73, 464: 73, 465: 73, 466: 74, 467: 74, 468: 74, 469: 75, 470: 76, 471: 77, 472: 78, 473: 80, 474: 80, 475: 80, 476: 81, 477: 81, 478: 82, 479: 83, 480: 84, 481: 85, 482: 86, 483: 87, 484: 88, 485: 89, 486: 90, 487: 91, 488: 92, 489: 93, 490: 93, 491: 94, 492: 95, 493: 96, 494: 96, 495: 97, 496: 98, 497: 98, 498: 99, 499: 99, 500: 100, 501: 101})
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
classe_naissance_jour[1] = lire_entier("classe[1].naissance.jour")
e_notes[2] = lire_réel("e.notes", 2)
print(texte(classe_naissance_jour[1] + e_notes[2]))
v_x.redim(2)
v_y.redim(2)
v_x[2] = a_x
v_y[2] = a_y
print(v_x[2])
terminer()  # « Fin de l'exécution », comme M-T-P.Exe
