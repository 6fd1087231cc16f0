<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Alert</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>FameWnd</name>
    <message>
        <source>Rank</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Speler</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Kelva-Fame</source>
        <translation>Kelva-eregalerij</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>there is no folder for the settings</source>
        <translation>er is geen map voor de instellingen</translation>
    </message>
    <message>
        <source>you may not write to the settings file or its folder</source>
        <translation>je mag niet schrijven in het instellingenbestand of de map ervan</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>de schijf is alleen-lezen</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>de schijf is vol</translation>
    </message>
    <message>
        <source>something other than a file is in the settings file&apos;s place</source>
        <translation>op de plaats van het instellingenbestand staat iets anders dan een bestand</translation>
    </message>
    <message>
        <source>the settings file there cannot be read, so it was left as it is</source>
        <translation>het bestaande instellingenbestand kan niet worden gelezen en is daarom ongewijzigd gelaten</translation>
    </message>
    <message>
        <source>the settings file would be too large</source>
        <translation>het instellingenbestand zou te groot worden</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>de schijf heeft een fout gemeld</translation>
    </message>
    <message>
        <source>The hall of fame could not be saved: %1.</source>
        <translation>De eregalerij kon niet worden opgeslagen: %1.</translation>
    </message>
    <message>
        <source>The hall of fame could not be saved in %1: %2.</source>
        <translation>De eregalerij kon niet worden opgeslagen in %1: %2.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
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
        <translation>&amp;Zeer snel</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Snel</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Gemiddeld</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Langzaam</translation>
    </message>
    <message>
        <source>V&amp;ery slow</source>
        <translation>Zeer l&amp;angzaam</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Eenvoudig</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Moeilijk</translation>
    </message>
</context>
<context>
    <name>TAboutWindow</name>
    <message>
        <source>About</source>
        <translation>Over Kelvaro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Made by the Kelvaro developers</source>
        <translation>Door de ontwikkelaars van Kelvaro</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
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
        <translation>Kelvaro lijkt op Mahjong. Het doel van het spel is alle stenen van het speelveld te halen. Je haalt steeds twee gelijke stenen tegelijk weg.
Twee stenen kunnen alleen worden weggehaald als ze te verbinden zijn met een lijn van hoogstens drie stukken. De stukken lopen horizontaal of verticaal, nooit schuin. Je hoeft de lijn niet zelf te trekken, dat doet het spel voor je. Klik gewoon twee gelijke stenen op het speelveld aan.
Als ze met hoogstens drie stukken te verbinden zijn, wordt de lijn getekend en verdwijnen de stenen.
Denk eraan dat de lijn over de lege rand rond het speelveld mag lopen.

Zit je vast, dan wijst de functie Tip twee stenen aan die je kunt weghalen. Het spel is afgelopen als er geen zet meer mogelijk is en er nog stenen op het speelveld liggen.
Als je Ongedaan maken, Tip of Herhalen gebruikt, levert het spel geen punten op.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Herhalen</translation>
    </message>
    <message>
        <source>Get &amp;hint</source>
        <translation>&amp;Tip</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nieuw spel</translation>
    </message>
    <message>
        <source>Res&amp;tart game</source>
        <translation>Spel opnieuw &amp;beginnen</translation>
    </message>
    <message>
        <source>&amp;Is game solvable?</source>
        <translation>Is dit spel op&amp;losbaar?</translation>
    </message>
    <message>
        <source>Hall of &amp;Fame</source>
        <translation>&amp;Eregalerij</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Grootte</translation>
    </message>
    <message>
        <source>S&amp;peed</source>
        <translation>&amp;Snelheid</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Niveau</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Spelregels</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over Kelvaro</translation>
    </message>
    <message>
        <source>Cheat mode</source>
        <translation>Valsspeelmodus</translation>
    </message>
    <message>
        <source>This game is solveable</source>
        <translation>Dit spel is oplosbaar</translation>
    </message>
    <message>
        <source>This game is NOT solveable</source>
        <translation>Dit spel is NIET oplosbaar</translation>
    </message>
    <message>
        <source>The search gave up before it could tell whether this game is solveable</source>
        <translation>Het zoeken is gestopt voordat vaststond of dit spel oplosbaar is</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Spelregels</translation>
    </message>
    <message>
        <source>Your time: %1:%2:%3</source>
        <translation>Je tijd: %1:%2:%3</translation>
    </message>
    <message>
        <source>End of game</source>
        <translation>Einde van het spel</translation>
    </message>
    <message>
        <source>No more moves possible!</source>
        <translation>Geen zetten meer mogelijk!</translation>
    </message>
</context>
</TS>
