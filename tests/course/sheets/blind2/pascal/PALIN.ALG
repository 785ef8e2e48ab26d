Programme Palindromes;
(* Teste si les mots saisis sont des palindromes.
   La saisie du mot FIN arrête le programme. *)
Var
   mot : chaîne;
   i, n, nbPal : entier;
   ok : booléen;
Début
   nbPal := 0;
   Lire(mot);
   TantQue mot <> 'FIN' Faire
   Début
      n := Longueur(mot);
      ok := Vrai;
      i := 1;
      TantQue (i <= n Div 2) Et ok Faire
      Début
         Si mot[i] <> mot[n - i + 1] Alors
            ok := Faux;
         i := i + 1;
      Fin;
      Ecrire(mot);
      Si ok Alors
      Début
         EcrireLn(' est un palindrome');
         nbPal := nbPal + 1;
      Fin
      Sinon
         EcrireLn(' n''est pas un palindrome');
      Lire(mot);
   Fin;
   EcrireLn('Palindromes trouvés : ', nbPal);
Fin.
