Algorithme Polygone
{ Points du plan : longueurs et milieux des côtés d'un polygone,
  périmètre, puis image du polygone par une translation }
Constantes
   NMAX = 20
Types
   Point = Enregistrement
      x : réel
      y : réel
   FinEnregistrement
   TabPoints = tableau[1..NMAX] de Point
Variables
   pts : TabPoints
   n, i, j : entier
   d, per, dx, dy : réel

Fonction milieu(E p : Point, E q : Point) : Point
Variables
   m : Point
Début
   m.x ← (p.x + q.x) / 2
   m.y ← (p.y + q.y) / 2
   retourner m
FinFonction

Fonction distance(E p : Point, E q : Point) : réel
Début
   retourner racine((q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y))
FinFonction

Procédure afficherPoint(E nom : chaîne, E p : Point)
Début
   Écrire(nom, " = (", p.x, " ; ", p.y, ")")
FinProcédure

Procédure translater(E/S p : Point, E dx : réel, E dy : réel)
Début
   p.x ← p.x + dx
   p.y ← p.y + dy
FinProcédure

Début
   Lire(n)
   Pour i de 1 à n faire
      Lire(pts[i].x)
      Lire(pts[i].y)
   FinPour
   per ← 0
   Pour i de 1 à n faire
      j ← i mod n + 1
      d ← distance(pts[i], pts[j])
      per ← per + d
      Écrire("Côté ", i, "-", j, " : ", d)
      afficherPoint("  milieu", milieu(pts[i], pts[j]))
   FinPour
   Écrire("Périmètre : ", per)
   Lire(dx)
   Lire(dy)
   Pour i de 1 à n faire
      translater(pts[i], dx, dy)
      afficherPoint("Image du sommet", pts[i])
   FinPour
Fin
