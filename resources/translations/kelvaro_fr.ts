<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Alert</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Paused — press P to go on</source>
        <translation>En pause — appuyez sur P pour reprendre</translation>
    </message>
</context>
<context>
    <name>BoardAccessibility</name>
    <message>
        <source>row %1, column %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonne %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>empty, %1</source>
        <translation>vide, %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Board, %1 by %2, %3 tiles left</source>
        <translation>Plateau, %1 sur %2, %3 tuiles restantes</translation>
    </message>
    <message>
        <source>The arrow keys move the frame from cell to cell, Home and End to the ends of the row, Page Up and Page Down to the ends of the column. Space or Return chooses the framed tile; a second tile of the same kind removes both when a line of at most three straight segments through empty cells joins them, round the edge of the board too. Shift+Space highlights every tile of the framed kind. Ctrl+H shows a hint, Ctrl+Z takes the last move back.</source>
        <translation>Les flèches déplacent le cadre de case en case, Début et Fin aux bouts de la ligne, Page précédente et Page suivante aux bouts de la colonne. Espace ou Entrée choisit la tuile encadrée ; une seconde tuile du même type retire les deux si une ligne d&apos;au plus trois segments droits passant par des cases vides les relie, aussi par le tour du plateau. Maj+Espace met en évidence toutes les tuiles du type encadré. Ctrl+H montre un indice, Ctrl+Z annule le dernier coup.</translation>
    </message>
    <message>
        <source>highlighted</source>
        <translation>mise en évidence</translation>
    </message>
    <message>
        <source>%1 chosen</source>
        <translation>%1 choisie</translation>
    </message>
    <message>
        <source>%1 no longer chosen</source>
        <translation>%1 n&apos;est plus choisie</translation>
    </message>
    <message>
        <source>%1 and %2 do not match</source>
        <translation>%1 et %2 ne vont pas ensemble</translation>
    </message>
    <message>
        <source>%1 and %2: no line joins them</source>
        <translation>%1 et %2 : aucune ligne ne les relie</translation>
    </message>
    <message>
        <source>%1 and %2 removed, the board is clear</source>
        <translation>%1 et %2 retirées, le plateau est vide</translation>
    </message>
    <message>
        <source>%1 and %2 removed, %3 tiles left</source>
        <translation>%1 et %2 retirées, %3 tuiles restantes</translation>
    </message>
    <message>
        <source>Hint: %1 at %2 and %3</source>
        <translation>Indice : %1 en %2 et %3</translation>
    </message>
    <message>
        <source>Hint: no pair can be removed</source>
        <translation>Indice : aucune paire ne peut être retirée</translation>
    </message>
    <message>
        <source>%1 highlighted, %2 tiles</source>
        <translation>%1 mise en évidence, %2 tuiles</translation>
    </message>
    <message>
        <source>hidden, %1</source>
        <translation>masquée, %1</translation>
    </message>
    <message>
        <source>Board, %1 by %2, paused</source>
        <translation>Plateau, %1 sur %2, en pause</translation>
    </message>
    <message>
        <source>The game goes on</source>
        <translation>La partie reprend</translation>
    </message>
    <message>
        <source>Taken back: %1 and %2, %3 tiles left</source>
        <translation>Annulé : %1 et %2, %3 tuiles restantes</translation>
    </message>
    <message>
        <source>Made again: %1 and %2 removed, %3 tiles left</source>
        <translation>Refait : %1 et %2 retirées, %3 tuiles restantes</translation>
    </message>
    <message>
        <source>New game, %1 by %2, %3 tiles</source>
        <translation>Nouvelle partie, %1 sur %2, %3 tuiles</translation>
    </message>
</context>
<context>
    <name>FameWnd</name>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Kelva-Fame</source>
        <translation>Kelva – Tableau d&apos;honneur</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>there is no folder for the settings</source>
        <translation>il n&apos;y a pas de dossier pour les paramètres</translation>
    </message>
    <message>
        <source>you may not write to the settings file or its folder</source>
        <translation>vous n&apos;avez pas le droit d&apos;écrire dans le fichier des paramètres ni dans son dossier</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>le disque est en lecture seule</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>something other than a file is in the settings file&apos;s place</source>
        <translation>autre chose qu&apos;un fichier occupe la place du fichier des paramètres</translation>
    </message>
    <message>
        <source>the settings file there cannot be read, so it was left as it is</source>
        <translation>le fichier des paramètres existant est illisible, il a donc été laissé tel quel</translation>
    </message>
    <message>
        <source>the settings file would be too large</source>
        <translation>le fichier des paramètres serait trop volumineux</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>le disque a signalé une erreur</translation>
    </message>
    <message>
        <source>The hall of fame could not be saved: %1.</source>
        <translation>Le tableau d&apos;honneur n&apos;a pas pu être enregistré&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The hall of fame could not be saved in %1: %2.</source>
        <translation>Le tableau d&apos;honneur n&apos;a pas pu être enregistré dans %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>no entry</source>
        <translation>aucune entrée</translation>
    </message>
    <message>
        <source>Hall of fame</source>
        <translation>Tableau d&apos;honneur</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Your result is number %1 of the hall of fame. Type your name, then press Return.</source>
        <translation>Votre résultat est le numéro %1 du tableau d&apos;honneur. Tapez votre nom, puis appuyez sur Entrée.</translation>
    </message>
    <message>
        <source>Reset the hall of fame</source>
        <translation>Réinitialiser le tableau d&apos;honneur</translation>
    </message>
    <message>
        <source>Clear all ten entries of the hall of fame?</source>
        <translation>Effacer les dix entrées du tableau d&apos;honneur ?</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>&amp;14x6</source>
        <translation>&amp;14x6</translation>
    </message>
    <message>
        <source>1&amp;8x8</source>
        <translation>1&amp;8x8</translation>
    </message>
    <message>
        <source>&amp;24x12</source>
        <translation>&amp;24x12</translation>
    </message>
    <message>
        <source>2&amp;6x14</source>
        <translation>2&amp;6x14</translation>
    </message>
    <message>
        <source>&amp;30x16</source>
        <translation>&amp;30x16</translation>
    </message>
    <message>
        <source>&amp;Very fast</source>
        <translation>&amp;Très rapide</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Rapide</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Moyen</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Lent</translation>
    </message>
    <message>
        <source>V&amp;ery slow</source>
        <translation>Très l&amp;ent</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Facile</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Difficile</translation>
    </message>
</context>
<context>
    <name>TAboutWindow</name>
    <message>
        <source>About</source>
        <translation>À propos de Kelvaro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Made by the Kelvaro developers</source>
        <translation>Par les développeurs de Kelvaro</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>%1 licence</source>
        <extracomment>%1 is the licence&apos;s name, such as MIT.</extracomment>
        <translation>Licence %1</translation>
    </message>
    <message>
        <source>Opens in the web browser</source>
        <translation>S&apos;ouvre dans le navigateur web</translation>
    </message>
    <message>
        <source>About Kelvaro</source>
        <translation>À propos de Kelvaro</translation>
    </message>
    <message>
        <source>The Kelvaro icon</source>
        <translation>L&apos;icône de Kelvaro</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <source>Kelvaro is similiar to Mahjongg. The object of the game is to remove all tiles from the field. Only two matching tiles can be removed at a time.
Two tiles can only be removed if they can be connected with at most three connected lines. Lines can be horizontal or vertical but not diagonal. You don&apos;t have to make the lines by yourself, the game does this for you. Just mark two matching tiles on the board.
If they can be connected with at most three lines, the lines will be drawn and the tiles are removed.
Remember that lines may cross the empty border.

If you are stuck, you can use the Hint feature to find two tiles which may be removed.The game is over if no moves are possible and some tiles are left on the board.
If you use the features Undo, Hint or Redo, no highscore will be generated.</source>
        <translation>Kelvaro ressemble au Mahjong. Le but du jeu est de retirer toutes les tuiles du plateau. Les tuiles se retirent deux par deux, par paires identiques.
Deux tuiles ne peuvent être retirées que si on peut les relier par une ligne d&apos;au plus trois segments. Les segments sont horizontaux ou verticaux, jamais en diagonale. Vous n&apos;avez pas à tracer la ligne vous-même&#xa0;: le jeu s&apos;en charge. Il suffit de cliquer sur deux tuiles identiques du plateau.
Si elles peuvent être reliées par trois segments au plus, la ligne est tracée et les tuiles disparaissent.
N&apos;oubliez pas que la ligne peut passer par le bord vide qui entoure le plateau.

Si vous êtes bloqué, la fonction Indice vous montre deux tuiles que vous pouvez retirer. La partie est terminée quand plus aucun coup n&apos;est possible alors qu&apos;il reste des tuiles sur le plateau.
Si vous utilisez Annuler, Indice ou Rétablir, la partie ne rapporte aucun point.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Get &amp;hint</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>Res&amp;tart game</source>
        <translation>Re&amp;commencer la partie</translation>
    </message>
    <message>
        <source>&amp;Is game solvable?</source>
        <translation>La partie a-t-elle une &amp;solution&#xa0;?</translation>
    </message>
    <message>
        <source>Hall of &amp;Fame</source>
        <translation>&amp;Tableau d&apos;honneur</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Taille</translation>
    </message>
    <message>
        <source>S&amp;peed</source>
        <translation>&amp;Vitesse</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Niveau</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Règles du jeu</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos de Kelvaro</translation>
    </message>
    <message>
        <source>Cheat mode</source>
        <translation>Mode triche</translation>
    </message>
    <message>
        <source>This game is solveable</source>
        <translation>Cette partie a une solution</translation>
    </message>
    <message>
        <source>This game is NOT solveable</source>
        <translation>Cette partie n&apos;a PAS de solution</translation>
    </message>
    <message>
        <source>The search gave up before it could tell whether this game is solveable</source>
        <translation>La recherche a abandonné avant de pouvoir dire si cette partie a une solution</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Règles du jeu</translation>
    </message>
    <message>
        <source>Your time: %1:%2:%3</source>
        <translation>Votre temps&#xa0;: %1:%2:%3</translation>
    </message>
    <message>
        <source>End of game</source>
        <translation>Fin de la partie</translation>
    </message>
    <message>
        <source>No more moves possible!</source>
        <translation>Plus aucun coup possible&#xa0;!</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Your time</source>
        <translation>Votre temps</translation>
    </message>
    <message>
        <source>Cheat mode: this game scores 0</source>
        <translation>Mode triche : cette partie vaut 0 point</translation>
    </message>
</context>
<context>
    <name>TileKind</name>
    <message>
        <source>Character 1</source>
        <translation>Caractère 1</translation>
    </message>
    <message>
        <source>Character 2</source>
        <translation>Caractère 2</translation>
    </message>
    <message>
        <source>Character 3</source>
        <translation>Caractère 3</translation>
    </message>
    <message>
        <source>Character 4</source>
        <translation>Caractère 4</translation>
    </message>
    <message>
        <source>Character 5</source>
        <translation>Caractère 5</translation>
    </message>
    <message>
        <source>Character 6</source>
        <translation>Caractère 6</translation>
    </message>
    <message>
        <source>Character 7</source>
        <translation>Caractère 7</translation>
    </message>
    <message>
        <source>Character 8</source>
        <translation>Caractère 8</translation>
    </message>
    <message>
        <source>Character 9</source>
        <translation>Caractère 9</translation>
    </message>
    <message>
        <source>Circle 1</source>
        <translation>Cercle 1</translation>
    </message>
    <message>
        <source>Circle 2</source>
        <translation>Cercle 2</translation>
    </message>
    <message>
        <source>Circle 3</source>
        <translation>Cercle 3</translation>
    </message>
    <message>
        <source>Circle 4</source>
        <translation>Cercle 4</translation>
    </message>
    <message>
        <source>Circle 5</source>
        <translation>Cercle 5</translation>
    </message>
    <message>
        <source>Circle 6</source>
        <translation>Cercle 6</translation>
    </message>
    <message>
        <source>Circle 7</source>
        <translation>Cercle 7</translation>
    </message>
    <message>
        <source>Circle 8</source>
        <translation>Cercle 8</translation>
    </message>
    <message>
        <source>Circle 9</source>
        <translation>Cercle 9</translation>
    </message>
    <message>
        <source>Bamboo 1</source>
        <translation>Bambou 1</translation>
    </message>
    <message>
        <source>Bamboo 2</source>
        <translation>Bambou 2</translation>
    </message>
    <message>
        <source>Bamboo 3</source>
        <translation>Bambou 3</translation>
    </message>
    <message>
        <source>Bamboo 4</source>
        <translation>Bambou 4</translation>
    </message>
    <message>
        <source>Bamboo 5</source>
        <translation>Bambou 5</translation>
    </message>
    <message>
        <source>Bamboo 6</source>
        <translation>Bambou 6</translation>
    </message>
    <message>
        <source>Bamboo 7</source>
        <translation>Bambou 7</translation>
    </message>
    <message>
        <source>Bamboo 8</source>
        <translation>Bambou 8</translation>
    </message>
    <message>
        <source>Bamboo 9</source>
        <translation>Bambou 9</translation>
    </message>
    <message>
        <source>Season Winter</source>
        <translation>Saison Hiver</translation>
    </message>
    <message>
        <source>Season Autumn</source>
        <translation>Saison Automne</translation>
    </message>
    <message>
        <source>Season Spring</source>
        <translation>Saison Printemps</translation>
    </message>
    <message>
        <source>Season Summer</source>
        <translation>Saison Été</translation>
    </message>
    <message>
        <source>Wind North</source>
        <translation>Vent Nord</translation>
    </message>
    <message>
        <source>Wind South</source>
        <translation>Vent Sud</translation>
    </message>
    <message>
        <source>Wind East</source>
        <translation>Vent Est</translation>
    </message>
    <message>
        <source>Wind West</source>
        <translation>Vent Ouest</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Vierge</translation>
    </message>
    <message>
        <source>Dragon Green</source>
        <translation>Dragon Vert</translation>
    </message>
    <message>
        <source>Dragon Red</source>
        <translation>Dragon Rouge</translation>
    </message>
    <message>
        <source>Dragon White</source>
        <translation>Dragon Blanc</translation>
    </message>
    <message>
        <source>Flower Bamboo</source>
        <translation>Fleur Bambou</translation>
    </message>
    <message>
        <source>Flower Orchid</source>
        <translation>Fleur Orchidée</translation>
    </message>
    <message>
        <source>Flower Plum</source>
        <translation>Fleur Prunier</translation>
    </message>
    <message>
        <source>Flower Chrysanthemum</source>
        <translation>Fleur Chrysanthème</translation>
    </message>
    <message>
        <source>Felt</source>
        <translation>Feutre</translation>
    </message>
    <message>
        <source>Tile %1</source>
        <translation>Tuile %1</translation>
    </message>
</context>
</TS>
