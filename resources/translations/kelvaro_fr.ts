<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Alert</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
</context>
</TS>
