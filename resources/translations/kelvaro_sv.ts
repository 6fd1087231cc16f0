<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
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
        <translation>Nej</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Paused — press P to go on</source>
        <translation>Pausat — tryck på P för att fortsätta</translation>
    </message>
</context>
<context>
    <name>BoardAccessibility</name>
    <message>
        <source>row %1, column %2</source>
        <translation>rad %1, kolumn %2</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>kolumn %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>rad %1</translation>
    </message>
    <message>
        <source>empty, %1</source>
        <translation>tom, %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spelplan</translation>
    </message>
    <message>
        <source>Board, %1 by %2, %3 tiles left</source>
        <translation>Spelplan, %1 gånger %2, %3 brickor kvar</translation>
    </message>
    <message>
        <source>The arrow keys move the frame from cell to cell, Home and End to the ends of the row, Page Up and Page Down to the ends of the column. Space or Return chooses the framed tile; a second tile of the same kind removes both when a line of at most three straight segments through empty cells joins them, round the edge of the board too. Shift+Space highlights every tile of the framed kind. Ctrl+H shows a hint, Ctrl+Z takes the last move back.</source>
        <translation>Piltangenterna flyttar ramen från ruta till ruta, Home och End till radens ändar, Page Up och Page Down till kolumnens ändar. Blanksteg eller Retur väljer brickan i ramen; en andra bricka av samma slag tar bort båda när en linje av högst tre raka sträckor genom tomma rutor förbinder dem, även runt spelplanens kant. Skift+Blanksteg markerar alla brickor av slaget i ramen. Ctrl+H visar ett tips, Ctrl+Z ångrar det senaste draget.</translation>
    </message>
    <message>
        <source>highlighted</source>
        <translation>markerad</translation>
    </message>
    <message>
        <source>%1 chosen</source>
        <translation>%1 vald</translation>
    </message>
    <message>
        <source>%1 no longer chosen</source>
        <translation>%1 inte längre vald</translation>
    </message>
    <message>
        <source>%1 and %2 do not match</source>
        <translation>%1 och %2 passar inte ihop</translation>
    </message>
    <message>
        <source>%1 and %2: no line joins them</source>
        <translation>%1 och %2: ingen linje förbinder dem</translation>
    </message>
    <message>
        <source>%1 and %2 removed, the board is clear</source>
        <translation>%1 och %2 borttagna, spelplanen är tom</translation>
    </message>
    <message>
        <source>%1 and %2 removed, %3 tiles left</source>
        <translation>%1 och %2 borttagna, %3 brickor kvar</translation>
    </message>
    <message>
        <source>Hint: %1 at %2 and %3</source>
        <translation>Tips: %1 på %2 och %3</translation>
    </message>
    <message>
        <source>Hint: no pair can be removed</source>
        <translation>Tips: inget par kan tas bort</translation>
    </message>
    <message>
        <source>%1 highlighted, %2 tiles</source>
        <translation>%1 markerad, %2 brickor</translation>
    </message>
    <message>
        <source>hidden, %1</source>
        <translation>dold, %1</translation>
    </message>
    <message>
        <source>Board, %1 by %2, paused</source>
        <translation>Spelplan, %1 gånger %2, pausad</translation>
    </message>
    <message>
        <source>The game goes on</source>
        <translation>Spelet fortsätter</translation>
    </message>
    <message>
        <source>Taken back: %1 and %2, %3 tiles left</source>
        <translation>Ångrat: %1 och %2, %3 brickor kvar</translation>
    </message>
    <message>
        <source>Made again: %1 and %2 removed, %3 tiles left</source>
        <translation>Gjort om: %1 och %2 borttagna, %3 brickor kvar</translation>
    </message>
    <message>
        <source>New game, %1 by %2, %3 tiles</source>
        <translation>Nytt spel, %1 gånger %2, %3 brickor</translation>
    </message>
</context>
<context>
    <name>FameWnd</name>
    <message>
        <source>Rank</source>
        <translation>Plats</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Poäng</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spelare</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Kelva-Fame</source>
        <translation>Kelva-topplistan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>there is no folder for the settings</source>
        <translation>det finns ingen mapp för inställningarna</translation>
    </message>
    <message>
        <source>you may not write to the settings file or its folder</source>
        <translation>du får inte skriva till inställningsfilen eller dess mapp</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>disken är skrivskyddad</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>disken är full</translation>
    </message>
    <message>
        <source>something other than a file is in the settings file&apos;s place</source>
        <translation>något annat än en fil ligger där inställningsfilen ska vara</translation>
    </message>
    <message>
        <source>the settings file there cannot be read, so it was left as it is</source>
        <translation>den befintliga inställningsfilen kan inte läsas, så den lämnades som den var</translation>
    </message>
    <message>
        <source>the settings file would be too large</source>
        <translation>inställningsfilen skulle bli för stor</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>disken rapporterade ett fel</translation>
    </message>
    <message>
        <source>The hall of fame could not be saved: %1.</source>
        <translation>Topplistan kunde inte sparas: %1.</translation>
    </message>
    <message>
        <source>The hall of fame could not be saved in %1: %2.</source>
        <translation>Topplistan kunde inte sparas i %1: %2.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>no entry</source>
        <translation>ingen post</translation>
    </message>
    <message>
        <source>Hall of fame</source>
        <translation>Topplista</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ditt namn</translation>
    </message>
    <message>
        <source>Your result is number %1 of the hall of fame. Type your name, then press Return.</source>
        <translation>Ditt resultat är nummer %1 på topplistan. Skriv ditt namn och tryck sedan på Retur.</translation>
    </message>
    <message>
        <source>Reset the hall of fame</source>
        <translation>Nollställ topplistan</translation>
    </message>
    <message>
        <source>Clear all ten entries of the hall of fame?</source>
        <translation>Radera alla tio poster på topplistan?</translation>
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
        <translation>&amp;Mycket snabb</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Snabb</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>M&amp;edel</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Långsam</translation>
    </message>
    <message>
        <source>V&amp;ery slow</source>
        <translation>Mycket lå&amp;ngsam</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Lätt</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Svår</translation>
    </message>
</context>
<context>
    <name>TAboutWindow</name>
    <message>
        <source>About</source>
        <translation>Om Kelvaro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Made by the Kelvaro developers</source>
        <translation>Skapat av Kelvaros utvecklare</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>%1 licence</source>
        <extracomment>%1 is the licence&apos;s name, such as MIT.</extracomment>
        <translation>%1-licens</translation>
    </message>
    <message>
        <source>Opens in the web browser</source>
        <translation>Öppnas i webbläsaren</translation>
    </message>
    <message>
        <source>About Kelvaro</source>
        <translation>Om Kelvaro</translation>
    </message>
    <message>
        <source>The Kelvaro icon</source>
        <translation>Kelvaros ikon</translation>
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
        <translation>Kelvaro påminner om Mahjong. Målet med spelet är att ta bort alla brickor från spelplanen. Man tar alltid bort två lika brickor åt gången.
Två brickor kan bara tas bort om de kan förbindas med en linje av högst tre raka delar. Delarna går vågrätt eller lodrätt, aldrig diagonalt. Du behöver inte dra linjen själv, det gör spelet åt dig. Markera bara två lika brickor på spelplanen.
Om de kan förbindas med högst tre delar ritas linjen och brickorna försvinner.
Kom ihåg att linjen får gå över den tomma kanten runt spelplanen.

Om du kör fast visar Ledtråd två brickor som kan tas bort. Spelet är slut när inga drag längre är möjliga och det finns brickor kvar på spelplanen.
Om du använder Ångra, Ledtråd eller Gör om ger spelet inga poäng.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ångra</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Gör om</translation>
    </message>
    <message>
        <source>Get &amp;hint</source>
        <translation>&amp;Ledtråd</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nytt spel</translation>
    </message>
    <message>
        <source>Res&amp;tart game</source>
        <translation>&amp;Börja om</translation>
    </message>
    <message>
        <source>&amp;Is game solvable?</source>
        <translation>&amp;Kan spelet lösas?</translation>
    </message>
    <message>
        <source>Hall of &amp;Fame</source>
        <translation>&amp;Topplista</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Inställningar</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Storlek</translation>
    </message>
    <message>
        <source>S&amp;peed</source>
        <translation>&amp;Hastighet</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Nivå</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Regler</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om Kelvaro</translation>
    </message>
    <message>
        <source>Cheat mode</source>
        <translation>Fuskläge</translation>
    </message>
    <message>
        <source>This game is solveable</source>
        <translation>Det här spelet går att lösa</translation>
    </message>
    <message>
        <source>This game is NOT solveable</source>
        <translation>Det här spelet går INTE att lösa</translation>
    </message>
    <message>
        <source>The search gave up before it could tell whether this game is solveable</source>
        <translation>Sökningen gav upp innan den kunde avgöra om det här spelet går att lösa</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Spelregler</translation>
    </message>
    <message>
        <source>Your time: %1:%2:%3</source>
        <translation>Din tid: %1:%2:%3</translation>
    </message>
    <message>
        <source>End of game</source>
        <translation>Spelet är slut</translation>
    </message>
    <message>
        <source>No more moves possible!</source>
        <translation>Inga fler drag möjliga!</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Paus</translation>
    </message>
    <message>
        <source>Your time</source>
        <translation>Din tid</translation>
    </message>
    <message>
        <source>Cheat mode: this game scores 0</source>
        <translation>Fuskläge: det här spelet ger 0 poäng</translation>
    </message>
</context>
<context>
    <name>TileKind</name>
    <message>
        <source>Character 1</source>
        <translation>Tecken 1</translation>
    </message>
    <message>
        <source>Character 2</source>
        <translation>Tecken 2</translation>
    </message>
    <message>
        <source>Character 3</source>
        <translation>Tecken 3</translation>
    </message>
    <message>
        <source>Character 4</source>
        <translation>Tecken 4</translation>
    </message>
    <message>
        <source>Character 5</source>
        <translation>Tecken 5</translation>
    </message>
    <message>
        <source>Character 6</source>
        <translation>Tecken 6</translation>
    </message>
    <message>
        <source>Character 7</source>
        <translation>Tecken 7</translation>
    </message>
    <message>
        <source>Character 8</source>
        <translation>Tecken 8</translation>
    </message>
    <message>
        <source>Character 9</source>
        <translation>Tecken 9</translation>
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
        <translation>Bambu 1</translation>
    </message>
    <message>
        <source>Bamboo 2</source>
        <translation>Bambu 2</translation>
    </message>
    <message>
        <source>Bamboo 3</source>
        <translation>Bambu 3</translation>
    </message>
    <message>
        <source>Bamboo 4</source>
        <translation>Bambu 4</translation>
    </message>
    <message>
        <source>Bamboo 5</source>
        <translation>Bambu 5</translation>
    </message>
    <message>
        <source>Bamboo 6</source>
        <translation>Bambu 6</translation>
    </message>
    <message>
        <source>Bamboo 7</source>
        <translation>Bambu 7</translation>
    </message>
    <message>
        <source>Bamboo 8</source>
        <translation>Bambu 8</translation>
    </message>
    <message>
        <source>Bamboo 9</source>
        <translation>Bambu 9</translation>
    </message>
    <message>
        <source>Season Winter</source>
        <translation>Årstid Vinter</translation>
    </message>
    <message>
        <source>Season Autumn</source>
        <translation>Årstid Höst</translation>
    </message>
    <message>
        <source>Season Spring</source>
        <translation>Årstid Vår</translation>
    </message>
    <message>
        <source>Season Summer</source>
        <translation>Årstid Sommar</translation>
    </message>
    <message>
        <source>Wind North</source>
        <translation>Vind Nord</translation>
    </message>
    <message>
        <source>Wind South</source>
        <translation>Vind Syd</translation>
    </message>
    <message>
        <source>Wind East</source>
        <translation>Vind Öst</translation>
    </message>
    <message>
        <source>Wind West</source>
        <translation>Vind Väst</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Tom</translation>
    </message>
    <message>
        <source>Dragon Green</source>
        <translation>Drake Grön</translation>
    </message>
    <message>
        <source>Dragon Red</source>
        <translation>Drake Röd</translation>
    </message>
    <message>
        <source>Dragon White</source>
        <translation>Drake Vit</translation>
    </message>
    <message>
        <source>Flower Bamboo</source>
        <translation>Blomma Bambu</translation>
    </message>
    <message>
        <source>Flower Orchid</source>
        <translation>Blomma Orkidé</translation>
    </message>
    <message>
        <source>Flower Plum</source>
        <translation>Blomma Plommon</translation>
    </message>
    <message>
        <source>Flower Chrysanthemum</source>
        <translation>Blomma Krysantemum</translation>
    </message>
    <message>
        <source>Felt</source>
        <translation>Filt</translation>
    </message>
    <message>
        <source>Tile %1</source>
        <translation>Bricka %1</translation>
    </message>
</context>
</TS>
