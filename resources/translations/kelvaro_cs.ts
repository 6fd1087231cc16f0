<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>Alert</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Paused — press P to go on</source>
        <translation>Pozastaveno — pokračujte klávesou P</translation>
    </message>
</context>
<context>
    <name>BoardAccessibility</name>
    <message>
        <source>row %1, column %2</source>
        <translation>řádek %1, sloupec %2</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>sloupec %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>řádek %1</translation>
    </message>
    <message>
        <source>empty, %1</source>
        <translation>prázdné, %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Hrací plocha</translation>
    </message>
    <message>
        <source>Board, %1 by %2, %3 tiles left</source>
        <translation>Hrací plocha, %1 krát %2, zbývá kamenů: %3</translation>
    </message>
    <message>
        <source>The arrow keys move the frame from cell to cell, Home and End to the ends of the row, Page Up and Page Down to the ends of the column. Space or Return chooses the framed tile; a second tile of the same kind removes both when a line of at most three straight segments through empty cells joins them, round the edge of the board too. Shift+Space highlights every tile of the framed kind. Ctrl+H shows a hint, Ctrl+Z takes the last move back.</source>
        <translation>Šipky posouvají rámeček z pole na pole, Home a End na konce řádku, Page Up a Page Down na konce sloupce. Mezerník nebo Enter vybere kámen v rámečku; druhý kámen stejného druhu odstraní oba, když je spojí čára z nejvýše tří rovných úseků přes prázdná pole, i kolem okraje plochy. Shift+Mezerník zvýrazní všechny kameny druhu v rámečku. Ctrl+H ukáže nápovědu, Ctrl+Z vrátí poslední tah.</translation>
    </message>
    <message>
        <source>highlighted</source>
        <translation>zvýrazněno</translation>
    </message>
    <message>
        <source>%1 chosen</source>
        <translation>%1 vybrán</translation>
    </message>
    <message>
        <source>%1 no longer chosen</source>
        <translation>%1 už není vybrán</translation>
    </message>
    <message>
        <source>%1 and %2 do not match</source>
        <translation>%1 a %2 k sobě nepatří</translation>
    </message>
    <message>
        <source>%1 and %2: no line joins them</source>
        <translation>%1 a %2: žádná čára je nespojí</translation>
    </message>
    <message>
        <source>%1 and %2 removed, the board is clear</source>
        <translation>%1 a %2 odstraněny, plocha je prázdná</translation>
    </message>
    <message>
        <source>%1 and %2 removed, %3 tiles left</source>
        <translation>%1 a %2 odstraněny, zbývá kamenů: %3</translation>
    </message>
    <message>
        <source>Hint: %1 at %2 and %3</source>
        <translation>Nápověda: %1 na %2 a %3</translation>
    </message>
    <message>
        <source>Hint: no pair can be removed</source>
        <translation>Nápověda: žádnou dvojici nelze odstranit</translation>
    </message>
    <message>
        <source>%1 highlighted, %2 tiles</source>
        <translation>%1 zvýrazněn, kamenů: %2</translation>
    </message>
    <message>
        <source>hidden, %1</source>
        <translation>skryté, %1</translation>
    </message>
    <message>
        <source>Board, %1 by %2, paused</source>
        <translation>Hrací plocha, %1 krát %2, pozastaveno</translation>
    </message>
    <message>
        <source>The game goes on</source>
        <translation>Hra pokračuje</translation>
    </message>
    <message>
        <source>Taken back: %1 and %2, %3 tiles left</source>
        <translation>Vráceno: %1 a %2, zbývá kamenů: %3</translation>
    </message>
    <message>
        <source>Made again: %1 and %2 removed, %3 tiles left</source>
        <translation>Znovu: %1 a %2 odstraněny, zbývá kamenů: %3</translation>
    </message>
    <message>
        <source>New game, %1 by %2, %3 tiles</source>
        <translation>Nová hra, %1 krát %2, kamenů: %3</translation>
    </message>
</context>
<context>
    <name>FameWnd</name>
    <message>
        <source>Rank</source>
        <translation>Poř.</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Body</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Hráč</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Kelva-Fame</source>
        <translation>Kelva – síň slávy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>there is no folder for the settings</source>
        <translation>pro nastavení neexistuje žádná složka</translation>
    </message>
    <message>
        <source>you may not write to the settings file or its folder</source>
        <translation>nemáte právo zapisovat do souboru s nastavením ani do jeho složky</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>disk je jen pro čtení</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>disk je plný</translation>
    </message>
    <message>
        <source>something other than a file is in the settings file&apos;s place</source>
        <translation>na místě souboru s nastavením je něco jiného než soubor</translation>
    </message>
    <message>
        <source>the settings file there cannot be read, so it was left as it is</source>
        <translation>stávající soubor s nastavením nelze přečíst, proto zůstal beze změny</translation>
    </message>
    <message>
        <source>the settings file would be too large</source>
        <translation>soubor s nastavením by byl příliš velký</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>disk ohlásil chybu</translation>
    </message>
    <message>
        <source>The hall of fame could not be saved: %1.</source>
        <translation>Síň slávy se nepodařilo uložit: %1.</translation>
    </message>
    <message>
        <source>The hall of fame could not be saved in %1: %2.</source>
        <translation>Síň slávy se nepodařilo uložit do %1: %2.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>no entry</source>
        <translation>žádný záznam</translation>
    </message>
    <message>
        <source>Hall of fame</source>
        <translation>Síň slávy</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Vaše jméno</translation>
    </message>
    <message>
        <source>Your result is number %1 of the hall of fame. Type your name, then press Return.</source>
        <translation>Váš výsledek je na %1. místě síně slávy. Napište své jméno a stiskněte Enter.</translation>
    </message>
    <message>
        <source>Reset the hall of fame</source>
        <translation>Vymazat síň slávy</translation>
    </message>
    <message>
        <source>Clear all ten entries of the hall of fame?</source>
        <translation>Smazat všech deset záznamů síně slávy?</translation>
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
        <translation>&amp;Velmi rychlá</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Rychlá</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Střední</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Pomalá</translation>
    </message>
    <message>
        <source>V&amp;ery slow</source>
        <translation>Velmi p&amp;omalá</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>Sn&amp;adná</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Těžká</translation>
    </message>
</context>
<context>
    <name>TAboutWindow</name>
    <message>
        <source>About</source>
        <translation>O hře Kelvaro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Made by the Kelvaro developers</source>
        <translation>Vytvořili vývojáři hry Kelvaro</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Verze %1</translation>
    </message>
    <message>
        <source>%1 licence</source>
        <extracomment>%1 is the licence&apos;s name, such as MIT.</extracomment>
        <translation>Licence %1</translation>
    </message>
    <message>
        <source>Opens in the web browser</source>
        <translation>Otevře se ve webovém prohlížeči</translation>
    </message>
    <message>
        <source>About Kelvaro</source>
        <translation>O Kelvaru</translation>
    </message>
    <message>
        <source>The Kelvaro icon</source>
        <translation>Ikona Kelvara</translation>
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
        <translation>Kelvaro se podobá Mahjongu. Cílem hry je odstranit z hrací plochy všechny kameny. Odstraňují se vždy dva stejné kameny najednou.
Dva kameny lze odstranit jen tehdy, když je lze spojit čárou z nejvýše tří úseků. Úseky vedou vodorovně nebo svisle, nikdy šikmo. Čáru nemusíte kreslit sami, hra to udělá za vás. Stačí na hrací ploše označit dva stejné kameny.
Pokud je lze spojit nejvýše třemi úseky, čára se nakreslí a kameny zmizí.
Nezapomeňte, že čára smí vést i prázdným okrajem kolem hrací plochy.

Když si nevíte rady, funkce Poradit tah vám ukáže dva kameny, které lze odstranit. Hra končí, když už není možný žádný tah a na hrací ploše zbývají kameny.
Když použijete Zpět, Poradit tah nebo Znovu, nezískáte za hru žádné body.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Hra</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Zpět</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Zn&amp;ovu</translation>
    </message>
    <message>
        <source>Get &amp;hint</source>
        <translation>&amp;Poradit tah</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nová hra</translation>
    </message>
    <message>
        <source>Res&amp;tart game</source>
        <translation>Začít hru zno&amp;vu</translation>
    </message>
    <message>
        <source>&amp;Is game solvable?</source>
        <translation>&amp;Lze hru vyřešit?</translation>
    </message>
    <message>
        <source>Hall of &amp;Fame</source>
        <translation>Síň &amp;slávy</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Volby</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Velikost</translation>
    </message>
    <message>
        <source>S&amp;peed</source>
        <translation>&amp;Rychlost</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Obtížnost</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Pravidla hry</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O hře Kelvaro</translation>
    </message>
    <message>
        <source>Cheat mode</source>
        <translation>Režim podvádění</translation>
    </message>
    <message>
        <source>This game is solveable</source>
        <translation>Tato hra je řešitelná</translation>
    </message>
    <message>
        <source>This game is NOT solveable</source>
        <translation>Tato hra NENÍ řešitelná</translation>
    </message>
    <message>
        <source>The search gave up before it could tell whether this game is solveable</source>
        <translation>Hledání to vzdalo dřív, než zjistilo, zda je tato hra řešitelná</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Pravidla hry</translation>
    </message>
    <message>
        <source>Your time: %1:%2:%3</source>
        <translation>Váš čas: %1:%2:%3</translation>
    </message>
    <message>
        <source>End of game</source>
        <translation>Konec hry</translation>
    </message>
    <message>
        <source>No more moves possible!</source>
        <translation>Už není možný žádný tah!</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>Pozas&amp;tavit</translation>
    </message>
    <message>
        <source>Your time</source>
        <translation>Váš čas</translation>
    </message>
    <message>
        <source>Cheat mode: this game scores 0</source>
        <translation>Režim podvádění: tato hra má 0 bodů</translation>
    </message>
</context>
<context>
    <name>TileKind</name>
    <message>
        <source>Character 1</source>
        <translation>Znak 1</translation>
    </message>
    <message>
        <source>Character 2</source>
        <translation>Znak 2</translation>
    </message>
    <message>
        <source>Character 3</source>
        <translation>Znak 3</translation>
    </message>
    <message>
        <source>Character 4</source>
        <translation>Znak 4</translation>
    </message>
    <message>
        <source>Character 5</source>
        <translation>Znak 5</translation>
    </message>
    <message>
        <source>Character 6</source>
        <translation>Znak 6</translation>
    </message>
    <message>
        <source>Character 7</source>
        <translation>Znak 7</translation>
    </message>
    <message>
        <source>Character 8</source>
        <translation>Znak 8</translation>
    </message>
    <message>
        <source>Character 9</source>
        <translation>Znak 9</translation>
    </message>
    <message>
        <source>Circle 1</source>
        <translation>Kruh 1</translation>
    </message>
    <message>
        <source>Circle 2</source>
        <translation>Kruh 2</translation>
    </message>
    <message>
        <source>Circle 3</source>
        <translation>Kruh 3</translation>
    </message>
    <message>
        <source>Circle 4</source>
        <translation>Kruh 4</translation>
    </message>
    <message>
        <source>Circle 5</source>
        <translation>Kruh 5</translation>
    </message>
    <message>
        <source>Circle 6</source>
        <translation>Kruh 6</translation>
    </message>
    <message>
        <source>Circle 7</source>
        <translation>Kruh 7</translation>
    </message>
    <message>
        <source>Circle 8</source>
        <translation>Kruh 8</translation>
    </message>
    <message>
        <source>Circle 9</source>
        <translation>Kruh 9</translation>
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
        <translation>Roční období Zima</translation>
    </message>
    <message>
        <source>Season Autumn</source>
        <translation>Roční období Podzim</translation>
    </message>
    <message>
        <source>Season Spring</source>
        <translation>Roční období Jaro</translation>
    </message>
    <message>
        <source>Season Summer</source>
        <translation>Roční období Léto</translation>
    </message>
    <message>
        <source>Wind North</source>
        <translation>Vítr Sever</translation>
    </message>
    <message>
        <source>Wind South</source>
        <translation>Vítr Jih</translation>
    </message>
    <message>
        <source>Wind East</source>
        <translation>Vítr Východ</translation>
    </message>
    <message>
        <source>Wind West</source>
        <translation>Vítr Západ</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Prázdný</translation>
    </message>
    <message>
        <source>Dragon Green</source>
        <translation>Drak Zelený</translation>
    </message>
    <message>
        <source>Dragon Red</source>
        <translation>Drak Červený</translation>
    </message>
    <message>
        <source>Dragon White</source>
        <translation>Drak Bílý</translation>
    </message>
    <message>
        <source>Flower Bamboo</source>
        <translation>Květina Bambus</translation>
    </message>
    <message>
        <source>Flower Orchid</source>
        <translation>Květina Orchidej</translation>
    </message>
    <message>
        <source>Flower Plum</source>
        <translation>Květina Švestka</translation>
    </message>
    <message>
        <source>Flower Chrysanthemum</source>
        <translation>Květina Chryzantéma</translation>
    </message>
    <message>
        <source>Felt</source>
        <translation>Plsť</translation>
    </message>
    <message>
        <source>Tile %1</source>
        <translation>Kámen %1</translation>
    </message>
</context>
</TS>
