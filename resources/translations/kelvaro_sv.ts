<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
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
        <translation>Pausat — tryck på P för att fortsätta</translation>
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
</context>
</TS>
