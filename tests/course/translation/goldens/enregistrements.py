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
LIGNES.update({498: 2, 499: 60, 500: 60, 501: 60, 502: 60, 503: 60, 504: 60, 505: 61, 506: 61, 507: 61, 508: 61, 509: 62, 510: 62, 511: 62, 512: 62, 513: 63, 514: 63, 515: 63, 516: 63, 517: 64, 518: 65, 519: 65, 520: 71, 521: 71, 522: 73, 523: 73, 524: 73, 525: 73, 526: 74, 527: 74, 528: 80, 529: 80, 530: 80, 531: 80, 533: 14, 535: 15, 536: 15, 537: 17, 538: 18, 539: 19, 540: 19, 541: 19, 544: 22, 546: 24, 547: 25, 548: 26, 551: 28, 553: 28, 554: 28, 555: 29, 556: 29, 557: 36, 558: 36, 559: 31, 560: 32, 561: 33, 562: 34, 563: 34, 564: 34, 565: 36, 566: 36, 567: 36, 568: 37, 569: 38, 570: 39, 571: 39, 572: 39, 575: 42, 577: 44, 578: 45, 581: 47, 582: 49, 585: 52, 586: 53, 587: 55, 588: 56, 594: 67, 595: 68, 596: 69, 597: 70, 598: 71, 599: 71, 600: 71, 601: 72, 602: 73, 603: 73, 604: 73, 605: 74, 606: 74, 607: 74, 608: 75, 609: 76, 610: 77, 611: 78, 612: 80, 613: 80, 614: 80, 615: 81, 616: 81, 617: 82, 618: 83, 619: 84, 620: 85, 621: 86, 622: 87, 623: 88, 624: 89, 625: 90, 626: 91, 627: 92, 628: 93, 629: 93, 630: 94, 631: 95, 632: 96, 633: 96, 634: 97, 635: 98, 636: 98, 637: 99, 638: 99, 639: 100, 640: 101})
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
