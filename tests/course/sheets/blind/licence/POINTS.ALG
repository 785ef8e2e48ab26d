Algorithme Triangle
{ TD 5 - Exercice 2 : points du plan.
  On saisit trois points A, B, C ; on calcule les longueurs des côtés,
  le périmètre, le milieu I de [AB] et le centre de gravité G. }

Type Point = Enregistrement
    x, y : réel
FinEnregistrement

Fonction Distance(p : Point, q : Point) : réel
Variables dx, dy : réel
Début
    dx ← q.x - p.x
    dy ← q.y - p.y
    Retourner RacineCarrée(dx * dx + dy * dy)
Fin

Fonction Milieu(p : Point, q : Point) : Point
Variable m : Point
Début
    m.x ← (p.x + q.x) / 2
    m.y ← (p.y + q.y) / 2
    Retourner m
Fin

Procédure SaisirPoint(E nom : chaîne, S p : Point)
Début
    Écrire("Abscisse de ", nom, " :")
    Lire(p.x)
    Écrire("Ordonnée de ", nom, " :")
    Lire(p.y)
Fin

Procédure AfficherPoint(E nom : chaîne, E p : Point)
Début
    Écrire(nom, "(", p.x, " ; ", p.y, ")")
Fin

Variables
    a, b, c, g, i : Point
    ab, bc, ca : réel
Début
    SaisirPoint("A", a)
    SaisirPoint("B", b)
    SaisirPoint("C", c)
    ab ← Distance(a, b)
    bc ← Distance(b, c)
    ca ← Distance(c, a)
    Écrire("AB = ", ab)
    Écrire("BC = ", bc)
    Écrire("CA = ", ca)
    Écrire("Périmètre = ", ab + bc + ca)
    i ← Milieu(a, b)
    AfficherPoint("I", i)
    g.x ← (a.x + b.x + c.x) / 3
    g.y ← (a.y + b.y + c.y) / 3
    AfficherPoint("G", g)
    { réciproque de Pythagore }
    Si ab * ab + bc * bc = ca * ca Alors
        Écrire("Le triangle ABC est rectangle en B")
    Sinon
        Écrire("Le triangle ABC n'est pas rectangle en B")
    FinSi
Fin
