<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Alert</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Paused — press P to go on</source>
        <translation>Pause — weiter mit P</translation>
    </message>
</context>
<context>
    <name>BoardAccessibility</name>
    <message>
        <source>row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>empty, %1</source>
        <translation>leer, %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>Board, %1 by %2, %3 tiles left</source>
        <translation>Spielfeld, %1 mal %2, %3 Steine übrig</translation>
    </message>
    <message>
        <source>The arrow keys move the frame from cell to cell, Home and End to the ends of the row, Page Up and Page Down to the ends of the column. Space or Return chooses the framed tile; a second tile of the same kind removes both when a line of at most three straight segments through empty cells joins them, round the edge of the board too. Shift+Space highlights every tile of the framed kind. Ctrl+H shows a hint, Ctrl+Z takes the last move back.</source>
        <translation>Die Pfeiltasten bewegen den Rahmen von Feld zu Feld, Pos1 und Ende an die Enden der Zeile, Bild auf und Bild ab an die Enden der Spalte. Leertaste oder Eingabe wählt den Stein im Rahmen; ein zweiter Stein derselben Art entfernt beide, wenn eine Linie aus höchstens drei geraden Stücken durch leere Felder sie verbindet, auch um den Rand des Spielfelds herum. Umschalt+Leertaste hebt alle Steine der Art im Rahmen hervor. Strg+H zeigt einen Tipp, Strg+Z nimmt den letzten Zug zurück.</translation>
    </message>
    <message>
        <source>highlighted</source>
        <translation>hervorgehoben</translation>
    </message>
    <message>
        <source>%1 chosen</source>
        <translation>%1 gewählt</translation>
    </message>
    <message>
        <source>%1 no longer chosen</source>
        <translation>%1 nicht mehr gewählt</translation>
    </message>
    <message>
        <source>%1 and %2 do not match</source>
        <translation>%1 und %2 passen nicht zusammen</translation>
    </message>
    <message>
        <source>%1 and %2: no line joins them</source>
        <translation>%1 und %2: keine Linie verbindet sie</translation>
    </message>
    <message>
        <source>%1 and %2 removed, the board is clear</source>
        <translation>%1 und %2 entfernt, das Spielfeld ist leer</translation>
    </message>
    <message>
        <source>%1 and %2 removed, %3 tiles left</source>
        <translation>%1 und %2 entfernt, %3 Steine übrig</translation>
    </message>
    <message>
        <source>Hint: %1 at %2 and %3</source>
        <translation>Tipp: %1 bei %2 und %3</translation>
    </message>
    <message>
        <source>Hint: no pair can be removed</source>
        <translation>Tipp: kein Paar kann entfernt werden</translation>
    </message>
    <message>
        <source>%1 highlighted, %2 tiles</source>
        <translation>%1 hervorgehoben, %2 Steine</translation>
    </message>
    <message>
        <source>hidden, %1</source>
        <translation>verdeckt, %1</translation>
    </message>
    <message>
        <source>Board, %1 by %2, paused</source>
        <translation>Spielfeld, %1 mal %2, pausiert</translation>
    </message>
    <message>
        <source>The game goes on</source>
        <translation>Das Spiel geht weiter</translation>
    </message>
    <message>
        <source>Taken back: %1 and %2, %3 tiles left</source>
        <translation>Zurückgenommen: %1 und %2, %3 Steine übrig</translation>
    </message>
    <message>
        <source>Made again: %1 and %2 removed, %3 tiles left</source>
        <translation>Wiederholt: %1 und %2 entfernt, %3 Steine übrig</translation>
    </message>
    <message>
        <source>New game, %1 by %2, %3 tiles</source>
        <translation>Neues Spiel, %1 mal %2, %3 Steine</translation>
    </message>
</context>
<context>
    <name>FameWnd</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>there is no folder for the settings</source>
        <translation>es gibt keinen Ordner für die Einstellungen</translation>
    </message>
    <message>
        <source>you may not write to the settings file or its folder</source>
        <translation>du darfst die Einstellungsdatei oder ihren Ordner nicht beschreiben</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>something other than a file is in the settings file&apos;s place</source>
        <translation>an der Stelle der Einstellungsdatei steht etwas anderes als eine Datei</translation>
    </message>
    <message>
        <source>the settings file there cannot be read, so it was left as it is</source>
        <translation>die vorhandene Einstellungsdatei kann nicht gelesen werden und wurde deshalb nicht verändert</translation>
    </message>
    <message>
        <source>the settings file would be too large</source>
        <translation>die Einstellungsdatei würde zu groß werden</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>der Datenträger hat einen Fehler gemeldet</translation>
    </message>
    <message>
        <source>The hall of fame could not be saved: %1.</source>
        <translation>Die Ruhmeshalle konnte nicht gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>The hall of fame could not be saved in %1: %2.</source>
        <translation>Die Ruhmeshalle konnte nicht in %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Kelva-Fame</source>
        <translation>Kelva-Ruhmeshalle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>no entry</source>
        <translation>kein Eintrag</translation>
    </message>
    <message>
        <source>Hall of fame</source>
        <translation>Ruhmeshalle</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>Your result is number %1 of the hall of fame. Type your name, then press Return.</source>
        <translation>Dein Ergebnis ist Platz %1 der Ruhmeshalle. Gib deinen Namen ein und drücke dann die Eingabetaste.</translation>
    </message>
    <message>
        <source>Reset the hall of fame</source>
        <translation>Ruhmeshalle zurücksetzen</translation>
    </message>
    <message>
        <source>Clear all ten entries of the hall of fame?</source>
        <translation>Alle zehn Einträge der Ruhmeshalle löschen?</translation>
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
        <translation>&amp;Sehr schnell</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>S&amp;chnell</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Mittel</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Langsam</translation>
    </message>
    <message>
        <source>V&amp;ery slow</source>
        <translation>Seh&amp;r langsam</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Leicht</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Schwer</translation>
    </message>
</context>
<context>
    <name>TAboutWindow</name>
    <message>
        <source>About</source>
        <translation>Über Kelvaro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Made by the Kelvaro developers</source>
        <translation>Von den Kelvaro-Entwicklern</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>%1 licence</source>
        <extracomment>%1 is the licence&apos;s name, such as MIT.</extracomment>
        <translation>%1-Lizenz</translation>
    </message>
    <message>
        <source>Opens in the web browser</source>
        <translation>Öffnet sich im Webbrowser</translation>
    </message>
    <message>
        <source>About Kelvaro</source>
        <translation>Über Kelvaro</translation>
    </message>
    <message>
        <source>The Kelvaro icon</source>
        <translation>Das Kelvaro-Symbol</translation>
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
        <translation>Kelvaro ähnelt Mahjongg. Ziel des Spiels ist es, alle Steine vom Spielfeld zu entfernen. Es können immer nur zwei gleiche Steine auf einmal entfernt werden.
Zwei Steine können nur entfernt werden, wenn sie sich mit höchstens drei zusammenhängenden Linien verbinden lassen. Die Linien verlaufen waagerecht oder senkrecht, nie schräg. Die Linien musst du nicht selbst ziehen, das erledigt das Spiel für dich. Markiere einfach zwei gleiche Steine auf dem Spielfeld.
Lassen sie sich mit höchstens drei Linien verbinden, werden die Linien gezeichnet und die Steine entfernt.
Denk daran, dass die Linien über den leeren Rand laufen dürfen.

Wenn du nicht weiterkommst, zeigt dir die Funktion Tipp zwei Steine, die entfernt werden können. Das Spiel ist vorbei, wenn kein Zug mehr möglich ist und noch Steine auf dem Spielfeld liegen.
Wenn du Rückgängig, Tipp oder Wiederholen benutzt, kommt das Spiel nicht in die Ruhmeshalle.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Get &amp;hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>Res&amp;tart game</source>
        <translation>Spiel neu &amp;starten</translation>
    </message>
    <message>
        <source>&amp;Is game solvable?</source>
        <translation>Ist das Spiel &amp;lösbar?</translation>
    </message>
    <message>
        <source>Hall of &amp;Fame</source>
        <translation>Ruhmes&amp;halle</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Größe</translation>
    </message>
    <message>
        <source>S&amp;peed</source>
        <translation>&amp;Tempo</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Stufe</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Regeln</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber Kelvaro</translation>
    </message>
    <message>
        <source>Cheat mode</source>
        <translation>Schummelmodus</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>This game is solveable</source>
        <translation>Dieses Spiel ist lösbar</translation>
    </message>
    <message>
        <source>This game is NOT solveable</source>
        <translation>Dieses Spiel ist NICHT lösbar</translation>
    </message>
    <message>
        <source>The search gave up before it could tell whether this game is solveable</source>
        <translation>Die Suche hat aufgegeben, bevor sie feststellen konnte, ob dieses Spiel lösbar ist</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Your time: %1:%2:%3</source>
        <translation>Deine Zeit: %1:%2:%3</translation>
    </message>
    <message>
        <source>End of game</source>
        <translation>Spielende</translation>
    </message>
    <message>
        <source>No more moves possible!</source>
        <translation>Keine Züge mehr möglich!</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Your time</source>
        <translation>Deine Zeit</translation>
    </message>
    <message>
        <source>Cheat mode: this game scores 0</source>
        <translation>Schummelmodus: dieses Spiel zählt 0 Punkte</translation>
    </message>
</context>
<context>
    <name>TileKind</name>
    <message>
        <source>Character 1</source>
        <translation>Zeichen 1</translation>
    </message>
    <message>
        <source>Character 2</source>
        <translation>Zeichen 2</translation>
    </message>
    <message>
        <source>Character 3</source>
        <translation>Zeichen 3</translation>
    </message>
    <message>
        <source>Character 4</source>
        <translation>Zeichen 4</translation>
    </message>
    <message>
        <source>Character 5</source>
        <translation>Zeichen 5</translation>
    </message>
    <message>
        <source>Character 6</source>
        <translation>Zeichen 6</translation>
    </message>
    <message>
        <source>Character 7</source>
        <translation>Zeichen 7</translation>
    </message>
    <message>
        <source>Character 8</source>
        <translation>Zeichen 8</translation>
    </message>
    <message>
        <source>Character 9</source>
        <translation>Zeichen 9</translation>
    </message>
    <message>
        <source>Circle 1</source>
        <translation>Kreis 1</translation>
    </message>
    <message>
        <source>Circle 2</source>
        <translation>Kreis 2</translation>
    </message>
    <message>
        <source>Circle 3</source>
        <translation>Kreis 3</translation>
    </message>
    <message>
        <source>Circle 4</source>
        <translation>Kreis 4</translation>
    </message>
    <message>
        <source>Circle 5</source>
        <translation>Kreis 5</translation>
    </message>
    <message>
        <source>Circle 6</source>
        <translation>Kreis 6</translation>
    </message>
    <message>
        <source>Circle 7</source>
        <translation>Kreis 7</translation>
    </message>
    <message>
        <source>Circle 8</source>
        <translation>Kreis 8</translation>
    </message>
    <message>
        <source>Circle 9</source>
        <translation>Kreis 9</translation>
    </message>
    <message>
        <source>Bamboo 1</source>
        <translation>Bambus 1</translation>
    </message>
    <message>
        <source>Bamboo 2</source>
        <translation>Bambus 2</translation>
    </message>
    <message>
        <source>Bamboo 3</source>
        <translation>Bambus 3</translation>
    </message>
    <message>
        <source>Bamboo 4</source>
        <translation>Bambus 4</translation>
    </message>
    <message>
        <source>Bamboo 5</source>
        <translation>Bambus 5</translation>
    </message>
    <message>
        <source>Bamboo 6</source>
        <translation>Bambus 6</translation>
    </message>
    <message>
        <source>Bamboo 7</source>
        <translation>Bambus 7</translation>
    </message>
    <message>
        <source>Bamboo 8</source>
        <translation>Bambus 8</translation>
    </message>
    <message>
        <source>Bamboo 9</source>
        <translation>Bambus 9</translation>
    </message>
    <message>
        <source>Season Winter</source>
        <translation>Jahreszeit Winter</translation>
    </message>
    <message>
        <source>Season Autumn</source>
        <translation>Jahreszeit Herbst</translation>
    </message>
    <message>
        <source>Season Spring</source>
        <translation>Jahreszeit Frühling</translation>
    </message>
    <message>
        <source>Season Summer</source>
        <translation>Jahreszeit Sommer</translation>
    </message>
    <message>
        <source>Wind North</source>
        <translation>Wind Nord</translation>
    </message>
    <message>
        <source>Wind South</source>
        <translation>Wind Süd</translation>
    </message>
    <message>
        <source>Wind East</source>
        <translation>Wind Ost</translation>
    </message>
    <message>
        <source>Wind West</source>
        <translation>Wind West</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Dragon Green</source>
        <translation>Drache Grün</translation>
    </message>
    <message>
        <source>Dragon Red</source>
        <translation>Drache Rot</translation>
    </message>
    <message>
        <source>Dragon White</source>
        <translation>Drache Weiß</translation>
    </message>
    <message>
        <source>Flower Bamboo</source>
        <translation>Blume Bambus</translation>
    </message>
    <message>
        <source>Flower Orchid</source>
        <translation>Blume Orchidee</translation>
    </message>
    <message>
        <source>Flower Plum</source>
        <translation>Blume Pflaume</translation>
    </message>
    <message>
        <source>Flower Chrysanthemum</source>
        <translation>Blume Chrysantheme</translation>
    </message>
    <message>
        <source>Felt</source>
        <translation>Filz</translation>
    </message>
    <message>
        <source>Tile %1</source>
        <translation>Stein %1</translation>
    </message>
</context>
</TS>
