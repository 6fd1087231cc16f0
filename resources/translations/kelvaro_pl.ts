<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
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
        <translation>Pauza — naciśnij P, aby kontynuować</translation>
    </message>
</context>
<context>
    <name>FameWnd</name>
    <message>
        <source>Rank</source>
        <translation>Poz.</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Gracz</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Kelva-Fame</source>
        <translation>Kelva – Galeria sław</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>there is no folder for the settings</source>
        <translation>nie ma folderu na ustawienia</translation>
    </message>
    <message>
        <source>you may not write to the settings file or its folder</source>
        <translation>nie masz prawa zapisu do pliku ustawień ani do jego folderu</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>dysk jest tylko do odczytu</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>dysk jest pełny</translation>
    </message>
    <message>
        <source>something other than a file is in the settings file&apos;s place</source>
        <translation>w miejscu pliku ustawień jest coś, co nie jest plikiem</translation>
    </message>
    <message>
        <source>the settings file there cannot be read, so it was left as it is</source>
        <translation>istniejącego pliku ustawień nie da się odczytać, więc pozostawiono go bez zmian</translation>
    </message>
    <message>
        <source>the settings file would be too large</source>
        <translation>plik ustawień byłby za duży</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>dysk zgłosił błąd</translation>
    </message>
    <message>
        <source>The hall of fame could not be saved: %1.</source>
        <translation>Nie udało się zapisać galerii sław: %1.</translation>
    </message>
    <message>
        <source>The hall of fame could not be saved in %1: %2.</source>
        <translation>Nie udało się zapisać galerii sław w %1: %2.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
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
        <translation>&amp;Bardzo szybka</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Szybka</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>Śr&amp;ednia</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Wolna</translation>
    </message>
    <message>
        <source>V&amp;ery slow</source>
        <translation>Bardzo w&amp;olna</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>Ł&amp;atwa</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Trudna</translation>
    </message>
</context>
<context>
    <name>TAboutWindow</name>
    <message>
        <source>About</source>
        <translation>O programie Kelvaro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Made by the Kelvaro developers</source>
        <translation>Stworzone przez twórców Kelvaro</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>%1 licence</source>
        <extracomment>%1 is the licence&apos;s name, such as MIT.</extracomment>
        <translation>Licencja %1</translation>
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
        <translation>Kelvaro przypomina Mahjonga. Celem gry jest usunięcie wszystkich kamieni z planszy. Kamienie usuwa się parami, po dwa jednakowe naraz.
Dwa kamienie można usunąć tylko wtedy, gdy da się je połączyć linią złożoną z najwyżej trzech odcinków. Odcinki biegną poziomo lub pionowo, nigdy ukośnie. Nie musisz rysować linii samodzielnie, gra zrobi to za ciebie. Wystarczy zaznaczyć na planszy dwa jednakowe kamienie.
Jeśli da się je połączyć najwyżej trzema odcinkami, linia zostanie narysowana, a kamienie znikną.
Pamiętaj, że linia może biec przez pusty brzeg wokół planszy.

Jeśli utkniesz, funkcja Podpowiedź wskaże dwa kamienie, które można usunąć. Gra kończy się, gdy nie ma już możliwych ruchów, a na planszy zostały jeszcze kamienie.
Jeśli użyjesz funkcji Cofnij, Podpowiedź lub Ponów, gra nie przyniesie punktów.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>Get &amp;hint</source>
        <translation>Po&amp;dpowiedź</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>Res&amp;tart game</source>
        <translation>&amp;Zacznij od początku</translation>
    </message>
    <message>
        <source>&amp;Is game solvable?</source>
        <translation>Czy tę grę da się &amp;rozwiązać?</translation>
    </message>
    <message>
        <source>Hall of &amp;Fame</source>
        <translation>&amp;Galeria sław</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Rozmiar</translation>
    </message>
    <message>
        <source>S&amp;peed</source>
        <translation>&amp;Prędkość</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Trudność</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Zasady gry</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie Kelvaro</translation>
    </message>
    <message>
        <source>Cheat mode</source>
        <translation>Tryb oszusta</translation>
    </message>
    <message>
        <source>This game is solveable</source>
        <translation>Tę grę da się rozwiązać</translation>
    </message>
    <message>
        <source>This game is NOT solveable</source>
        <translation>Tej gry NIE da się rozwiązać</translation>
    </message>
    <message>
        <source>The search gave up before it could tell whether this game is solveable</source>
        <translation>Wyszukiwanie poddało się, zanim ustaliło, czy tę grę da się rozwiązać</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Zasady gry</translation>
    </message>
    <message>
        <source>Your time: %1:%2:%3</source>
        <translation>Twój czas: %1:%2:%3</translation>
    </message>
    <message>
        <source>End of game</source>
        <translation>Koniec gry</translation>
    </message>
    <message>
        <source>No more moves possible!</source>
        <translation>Nie ma już możliwych ruchów!</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>Pa&amp;uza</translation>
    </message>
</context>
</TS>
