Programme Crible;
(* Exercice 12 : crible d'Eratosthène.
   premier[i] vaut Vrai si i est premier, Faux sinon. *)

Const
   MAX = 100;

Var
   premier : tableau[2..MAX] de booléen;
   limite, i, j, nb : entier;

Début
   Répéter
      EcrireLn('Limite (entre 2 et ', MAX, ') :');
      Lire(limite);
   Jusqu'à (limite >= 2) et (limite <= MAX);

   Pour i := 2 à limite Faire
      premier[i] := Vrai;

   i := 2;
   TantQue i * i <= limite Faire
   Début
      Si premier[i] Alors
      Début
         (* on raye les multiples de i à partir de i * i *)
         j := i * i;
         TantQue j <= limite Faire
         Début
            premier[j] := Faux;
            j := j + i;
         Fin;
      Fin;
      i := i + 1;
   Fin;

   nb := 0;
   Ecrire('Nombres premiers jusqu''à ', limite, ' :');
   Pour i := 2 à limite Faire
      Si premier[i] Alors
      Début
         Ecrire(' ', i);
         nb := nb + 1;
      Fin;
   EcrireLn;
   EcrireLn('Il y en a ', nb, '.');
   EcrireLn('17 est premier : ', premier[17]);
   EcrireLn('51 est premier : ', premier[51]);
Fin.
