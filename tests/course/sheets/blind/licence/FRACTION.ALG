Algorithme Fractions
{ Enregistrements et fonctions : opérations sur les fractions positives.
  Toute fraction calculée est rendue sous forme irréductible. }

Type Fraction = Enregistrement
    num : entier
    den : entier
FinEnregistrement

// PGCD par l'algorithme d'Euclide, version récursive
Fonction Pgcd(a : entier, b : entier) : entier
Début
    Si b = 0 Alors
        Retourner a
    Sinon
        Retourner Pgcd(b, a mod b)
    FinSi
Fin

Fonction Simplifier(f : Fraction) : Fraction
Variables d : entier
          r : Fraction
Début
    d ← Pgcd(f.num, f.den)
    r.num ← f.num div d
    r.den ← f.den div d
    Retourner r
Fin

Fonction Somme(f : Fraction, g : Fraction) : Fraction
Variable s : Fraction
Début
    s.num ← f.num * g.den + g.num * f.den
    s.den ← f.den * g.den
    Retourner Simplifier(s)
Fin

Fonction Produit(f : Fraction, g : Fraction) : Fraction
Variable p : Fraction
Début
    p.num ← f.num * g.num
    p.den ← f.den * g.den
    Retourner Simplifier(p)
Fin

Procédure SaisirFraction(E nom : chaîne, S f : Fraction)
Début
    Écrire("Fraction ", nom, " :")
    Répéter
        Écrire("numérateur ?")
        Lire(f.num)
        Écrire("dénominateur (non nul) ?")
        Lire(f.den)
    Jusqu'à f.den ≠ 0
Fin

Procédure AfficherFraction(E libelle : chaîne, E f : Fraction)
Début
    Si f.den = 1 Alors
        Écrire(libelle, f.num)
    Sinon
        Écrire(libelle, f.num, "/", f.den)
    FinSi
Fin

Variables
    f, g, s, p : Fraction
Début
    SaisirFraction("f", f)
    SaisirFraction("g", g)
    AfficherFraction("f simplifiée = ", Simplifier(f))
    s ← Somme(f, g)
    AfficherFraction("f + g = ", s)
    Écrire("valeur décimale de f + g : ", s.num / s.den)
    p ← Produit(f, g)
    AfficherFraction("f x g = ", p)
    Écrire("valeur décimale de f x g : ", p.num / p.den)
Fin
