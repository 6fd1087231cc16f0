<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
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
        <translation>Nee</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Paused — press P to go on</source>
        <translation>Gepauzeerd — druk op P om verder te gaan</translation>
    </message>
</context>
<context>
    <name>BoardAccessibility</name>
    <message>
        <source>row %1, column %2</source>
        <translation>rij %1, kolom %2</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>kolom %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>rij %1</translation>
    </message>
    <message>
        <source>empty, %1</source>
        <translation>leeg, %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Speelbord</translation>
    </message>
    <message>
        <source>Board, %1 by %2, %3 tiles left</source>
        <translation>Speelbord, %1 bij %2, nog %3 stenen</translation>
    </message>
    <message>
        <source>The arrow keys move the frame from cell to cell, Home and End to the ends of the row, Page Up and Page Down to the ends of the column. Space or Return chooses the framed tile; a second tile of the same kind removes both when a line of at most three straight segments through empty cells joins them, round the edge of the board too. Shift+Space highlights every tile of the framed kind. Ctrl+H shows a hint, Ctrl+Z takes the last move back.</source>
        <translation>De pijltjestoetsen verplaatsen het kader van vak naar vak, Home en End naar de uiteinden van de rij, Page Up en Page Down naar de uiteinden van de kolom. Spatie of Enter kiest de steen in het kader; een tweede steen van dezelfde soort verwijdert beide als een lijn van hoogstens drie rechte stukken door lege vakken ze verbindt, ook om de rand van het bord heen. Shift+Spatie markeert alle stenen van de soort in het kader. Ctrl+H toont een hint, Ctrl+Z neemt de laatste zet terug.</translation>
    </message>
    <message>
        <source>highlighted</source>
        <translation>gemarkeerd</translation>
    </message>
    <message>
        <source>%1 chosen</source>
        <translation>%1 gekozen</translation>
    </message>
    <message>
        <source>%1 no longer chosen</source>
        <translation>%1 niet meer gekozen</translation>
    </message>
    <message>
        <source>%1 and %2 do not match</source>
        <translation>%1 en %2 passen niet bij elkaar</translation>
    </message>
    <message>
        <source>%1 and %2: no line joins them</source>
        <translation>%1 en %2: geen lijn verbindt ze</translation>
    </message>
    <message>
        <source>%1 and %2 removed, the board is clear</source>
        <translation>%1 en %2 verwijderd, het bord is leeg</translation>
    </message>
    <message>
        <source>%1 and %2 removed, %3 tiles left</source>
        <translation>%1 en %2 verwijderd, nog %3 stenen</translation>
    </message>
    <message>
        <source>Hint: %1 at %2 and %3</source>
        <translation>Hint: %1 op %2 en %3</translation>
    </message>
    <message>
        <source>Hint: no pair can be removed</source>
        <translation>Hint: geen paar kan worden verwijderd</translation>
    </message>
    <message>
        <source>%1 highlighted, %2 tiles</source>
        <translation>%1 gemarkeerd, %2 stenen</translation>
    </message>
    <message>
        <source>hidden, %1</source>
        <translation>verborgen, %1</translation>
    </message>
    <message>
        <source>Board, %1 by %2, paused</source>
        <translation>Speelbord, %1 bij %2, gepauzeerd</translation>
    </message>
    <message>
        <source>The game goes on</source>
        <translation>Het spel gaat verder</translation>
    </message>
    <message>
        <source>Taken back: %1 and %2, %3 tiles left</source>
        <translation>Teruggenomen: %1 en %2, nog %3 stenen</translation>
    </message>
    <message>
        <source>Made again: %1 and %2 removed, %3 tiles left</source>
        <translation>Opnieuw gedaan: %1 en %2 verwijderd, nog %3 stenen</translation>
    </message>
    <message>
        <source>New game, %1 by %2, %3 tiles</source>
        <translation>Nieuw spel, %1 bij %2, %3 stenen</translation>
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
    <message>
        <source>no entry</source>
        <translation>geen vermelding</translation>
    </message>
    <message>
        <source>Hall of fame</source>
        <translation>Eregalerij</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Je naam</translation>
    </message>
    <message>
        <source>Your result is number %1 of the hall of fame. Type your name, then press Return.</source>
        <translation>Je resultaat is nummer %1 van de eregalerij. Typ je naam en druk dan op Enter.</translation>
    </message>
    <message>
        <source>Reset the hall of fame</source>
        <translation>Eregalerij wissen</translation>
    </message>
    <message>
        <source>Clear all ten entries of the hall of fame?</source>
        <translation>Alle tien vermeldingen van de eregalerij wissen?</translation>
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
    <message>
        <source>%1 licence</source>
        <extracomment>%1 is the licence&apos;s name, such as MIT.</extracomment>
        <translation>%1-licentie</translation>
    </message>
    <message>
        <source>Opens in the web browser</source>
        <translation>Opent in de webbrowser</translation>
    </message>
    <message>
        <source>About Kelvaro</source>
        <translation>Over Kelvaro</translation>
    </message>
    <message>
        <source>The Kelvaro icon</source>
        <translation>Het pictogram van Kelvaro</translation>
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
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pauze</translation>
    </message>
    <message>
        <source>Your time</source>
        <translation>Je tijd</translation>
    </message>
    <message>
        <source>Cheat mode: this game scores 0</source>
        <translation>Valsspeelmodus: dit spel levert 0 punten op</translation>
    </message>
</context>
<context>
    <name>TileKind</name>
    <message>
        <source>Character 1</source>
        <translation>Teken 1</translation>
    </message>
    <message>
        <source>Character 2</source>
        <translation>Teken 2</translation>
    </message>
    <message>
        <source>Character 3</source>
        <translation>Teken 3</translation>
    </message>
    <message>
        <source>Character 4</source>
        <translation>Teken 4</translation>
    </message>
    <message>
        <source>Character 5</source>
        <translation>Teken 5</translation>
    </message>
    <message>
        <source>Character 6</source>
        <translation>Teken 6</translation>
    </message>
    <message>
        <source>Character 7</source>
        <translation>Teken 7</translation>
    </message>
    <message>
        <source>Character 8</source>
        <translation>Teken 8</translation>
    </message>
    <message>
        <source>Character 9</source>
        <translation>Teken 9</translation>
    </message>
    <message>
        <source>Circle 1</source>
        <translation>Cirkel 1</translation>
    </message>
    <message>
        <source>Circle 2</source>
        <translation>Cirkel 2</translation>
    </message>
    <message>
        <source>Circle 3</source>
        <translation>Cirkel 3</translation>
    </message>
    <message>
        <source>Circle 4</source>
        <translation>Cirkel 4</translation>
    </message>
    <message>
        <source>Circle 5</source>
        <translation>Cirkel 5</translation>
    </message>
    <message>
        <source>Circle 6</source>
        <translation>Cirkel 6</translation>
    </message>
    <message>
        <source>Circle 7</source>
        <translation>Cirkel 7</translation>
    </message>
    <message>
        <source>Circle 8</source>
        <translation>Cirkel 8</translation>
    </message>
    <message>
        <source>Circle 9</source>
        <translation>Cirkel 9</translation>
    </message>
    <message>
        <source>Bamboo 1</source>
        <translation>Bamboe 1</translation>
    </message>
    <message>
        <source>Bamboo 2</source>
        <translation>Bamboe 2</translation>
    </message>
    <message>
        <source>Bamboo 3</source>
        <translation>Bamboe 3</translation>
    </message>
    <message>
        <source>Bamboo 4</source>
        <translation>Bamboe 4</translation>
    </message>
    <message>
        <source>Bamboo 5</source>
        <translation>Bamboe 5</translation>
    </message>
    <message>
        <source>Bamboo 6</source>
        <translation>Bamboe 6</translation>
    </message>
    <message>
        <source>Bamboo 7</source>
        <translation>Bamboe 7</translation>
    </message>
    <message>
        <source>Bamboo 8</source>
        <translation>Bamboe 8</translation>
    </message>
    <message>
        <source>Bamboo 9</source>
        <translation>Bamboe 9</translation>
    </message>
    <message>
        <source>Season Winter</source>
        <translation>Seizoen Winter</translation>
    </message>
    <message>
        <source>Season Autumn</source>
        <translation>Seizoen Herfst</translation>
    </message>
    <message>
        <source>Season Spring</source>
        <translation>Seizoen Lente</translation>
    </message>
    <message>
        <source>Season Summer</source>
        <translation>Seizoen Zomer</translation>
    </message>
    <message>
        <source>Wind North</source>
        <translation>Wind Noord</translation>
    </message>
    <message>
        <source>Wind South</source>
        <translation>Wind Zuid</translation>
    </message>
    <message>
        <source>Wind East</source>
        <translation>Wind Oost</translation>
    </message>
    <message>
        <source>Wind West</source>
        <translation>Wind West</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Leeg</translation>
    </message>
    <message>
        <source>Dragon Green</source>
        <translation>Draak Groen</translation>
    </message>
    <message>
        <source>Dragon Red</source>
        <translation>Draak Rood</translation>
    </message>
    <message>
        <source>Dragon White</source>
        <translation>Draak Wit</translation>
    </message>
    <message>
        <source>Flower Bamboo</source>
        <translation>Bloem Bamboe</translation>
    </message>
    <message>
        <source>Flower Orchid</source>
        <translation>Bloem Orchidee</translation>
    </message>
    <message>
        <source>Flower Plum</source>
        <translation>Bloem Pruim</translation>
    </message>
    <message>
        <source>Flower Chrysanthemum</source>
        <translation>Bloem Chrysant</translation>
    </message>
    <message>
        <source>Felt</source>
        <translation>Vilt</translation>
    </message>
    <message>
        <source>Tile %1</source>
        <translation>Steen %1</translation>
    </message>
</context>
</TS>
