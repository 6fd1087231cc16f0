<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <translation>Pause — weiter mit P</translation>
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
</context>
</TS>
