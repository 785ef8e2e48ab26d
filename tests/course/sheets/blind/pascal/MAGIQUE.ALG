ALGORITHME CarreMagique;
(* EXERCICE 11 : un carre 4 x 4 est saisi ligne par ligne.
   Il est magique si ses 4 lignes, ses 4 colonnes et ses 2 diagonales
   ont toutes la meme somme.
   Dans cette feuille, chaque ECRIRE affiche une ligne complete. *)

VAR
   carre : tableau[0..3][0..3] d'entiers;
   i, j, s, ref : entier;
   magique : booleen;

DEBUT
   POUR i := 0 A 3 FAIRE
   DEBUT
      ECRIRE('Entrez les 4 nombres de la ligne ', i + 1, ' :');
      POUR j := 0 A 3 FAIRE
         LIRE(carre[i][j]);
   FIN;

   (* somme de reference : la premiere diagonale *)
   ref := 0;
   POUR i := 0 A 3 FAIRE
      ref := ref + carre[i][i];
   ECRIRE('Premiere diagonale : ', ref);
   magique := VRAI;

   (* seconde diagonale *)
   s := 0;
   POUR i := 0 A 3 FAIRE
      s := s + carre[i][3 - i];
   ECRIRE('Seconde diagonale : ', s);
   SI s <> ref ALORS
      magique := FAUX;

   (* lignes et colonnes *)
   POUR i := 0 A 3 FAIRE
   DEBUT
      s := 0;
      POUR j := 0 A 3 FAIRE
         s := s + carre[i][j];
      ECRIRE('Ligne ', i + 1, ' : ', s);
      SI s <> ref ALORS
         magique := FAUX;

      s := 0;
      POUR j := 0 A 3 FAIRE
         s := s + carre[j][i];
      ECRIRE('Colonne ', i + 1, ' : ', s);
      SI s <> ref ALORS
         magique := FAUX;
   FIN;

   ECRIRE('Magique : ', magique);
   SI magique ALORS
      ECRIRE('Le carre est magique, de somme ', ref, '.')
   SINON
      ECRIRE('Le carre n''est pas magique.');
FIN.
