<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Alert</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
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
    <name>BoardAccessibility</name>
    <message>
        <source>row %1, column %2</source>
        <translation>wiersz %1, kolumna %2</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>kolumna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>wiersz %1</translation>
    </message>
    <message>
        <source>empty, %1</source>
        <translation>puste, %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>Board, %1 by %2, %3 tiles left</source>
        <translation>Plansza, %1 na %2, zostało kamieni: %3</translation>
    </message>
    <message>
        <source>The arrow keys move the frame from cell to cell, Home and End to the ends of the row, Page Up and Page Down to the ends of the column. Space or Return chooses the framed tile; a second tile of the same kind removes both when a line of at most three straight segments through empty cells joins them, round the edge of the board too. Shift+Space highlights every tile of the framed kind. Ctrl+H shows a hint, Ctrl+Z takes the last move back.</source>
        <translation>Strzałki przesuwają ramkę z pola na pole, Home i End na końce wiersza, Page Up i Page Down na końce kolumny. Spacja lub Enter wybiera kamień w ramce; drugi kamień tego samego rodzaju usuwa oba, gdy łączy je linia z co najwyżej trzech prostych odcinków przez puste pola, także wokół brzegu planszy. Shift+Spacja wyróżnia wszystkie kamienie rodzaju z ramki. Ctrl+H pokazuje podpowiedź, Ctrl+Z cofa ostatni ruch.</translation>
    </message>
    <message>
        <source>highlighted</source>
        <translation>wyróżniony</translation>
    </message>
    <message>
        <source>%1 chosen</source>
        <translation>%1 wybrany</translation>
    </message>
    <message>
        <source>%1 no longer chosen</source>
        <translation>%1 już nie jest wybrany</translation>
    </message>
    <message>
        <source>%1 and %2 do not match</source>
        <translation>%1 i %2 nie pasują do siebie</translation>
    </message>
    <message>
        <source>%1 and %2: no line joins them</source>
        <translation>%1 i %2: żadna linia ich nie łączy</translation>
    </message>
    <message>
        <source>%1 and %2 removed, the board is clear</source>
        <translation>%1 i %2 usunięte, plansza jest pusta</translation>
    </message>
    <message>
        <source>%1 and %2 removed, %3 tiles left</source>
        <translation>%1 i %2 usunięte, zostało kamieni: %3</translation>
    </message>
    <message>
        <source>Hint: %1 at %2 and %3</source>
        <translation>Podpowiedź: %1 w %2 i %3</translation>
    </message>
    <message>
        <source>Hint: no pair can be removed</source>
        <translation>Podpowiedź: żadnej pary nie da się usunąć</translation>
    </message>
    <message>
        <source>%1 highlighted, %2 tiles</source>
        <translation>%1 wyróżniony, kamieni: %2</translation>
    </message>
    <message>
        <source>hidden, %1</source>
        <translation>ukryte, %1</translation>
    </message>
    <message>
        <source>Board, %1 by %2, paused</source>
        <translation>Plansza, %1 na %2, wstrzymana</translation>
    </message>
    <message>
        <source>The game goes on</source>
        <translation>Gra toczy się dalej</translation>
    </message>
    <message>
        <source>Taken back: %1 and %2, %3 tiles left</source>
        <translation>Cofnięto: %1 i %2, zostało kamieni: %3</translation>
    </message>
    <message>
        <source>Made again: %1 and %2 removed, %3 tiles left</source>
        <translation>Ponowiono: %1 i %2 usunięte, zostało kamieni: %3</translation>
    </message>
    <message>
        <source>New game, %1 by %2, %3 tiles</source>
        <translation>Nowa gra, %1 na %2, kamieni: %3</translation>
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
    <message>
        <source>no entry</source>
        <translation>brak wpisu</translation>
    </message>
    <message>
        <source>Hall of fame</source>
        <translation>Galeria sław</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Twoje imię</translation>
    </message>
    <message>
        <source>Your result is number %1 of the hall of fame. Type your name, then press Return.</source>
        <translation>Twój wynik jest na miejscu %1 galerii sław. Wpisz swoje imię i naciśnij Enter.</translation>
    </message>
    <message>
        <source>Reset the hall of fame</source>
        <translation>Wyczyść galerię sław</translation>
    </message>
    <message>
        <source>Clear all ten entries of the hall of fame?</source>
        <translation>Usunąć wszystkie dziesięć wpisów galerii sław?</translation>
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
    <message>
        <source>Opens in the web browser</source>
        <translation>Otwiera się w przeglądarce</translation>
    </message>
    <message>
        <source>About Kelvaro</source>
        <translation>O programie Kelvaro</translation>
    </message>
    <message>
        <source>The Kelvaro icon</source>
        <translation>Ikona Kelvaro</translation>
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
    <message>
        <source>Your time</source>
        <translation>Twój czas</translation>
    </message>
    <message>
        <source>Cheat mode: this game scores 0</source>
        <translation>Tryb oszusta: ta gra daje 0 punktów</translation>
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
        <translation>Koło 1</translation>
    </message>
    <message>
        <source>Circle 2</source>
        <translation>Koło 2</translation>
    </message>
    <message>
        <source>Circle 3</source>
        <translation>Koło 3</translation>
    </message>
    <message>
        <source>Circle 4</source>
        <translation>Koło 4</translation>
    </message>
    <message>
        <source>Circle 5</source>
        <translation>Koło 5</translation>
    </message>
    <message>
        <source>Circle 6</source>
        <translation>Koło 6</translation>
    </message>
    <message>
        <source>Circle 7</source>
        <translation>Koło 7</translation>
    </message>
    <message>
        <source>Circle 8</source>
        <translation>Koło 8</translation>
    </message>
    <message>
        <source>Circle 9</source>
        <translation>Koło 9</translation>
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
        <translation>Pora roku Zima</translation>
    </message>
    <message>
        <source>Season Autumn</source>
        <translation>Pora roku Jesień</translation>
    </message>
    <message>
        <source>Season Spring</source>
        <translation>Pora roku Wiosna</translation>
    </message>
    <message>
        <source>Season Summer</source>
        <translation>Pora roku Lato</translation>
    </message>
    <message>
        <source>Wind North</source>
        <translation>Wiatr Północ</translation>
    </message>
    <message>
        <source>Wind South</source>
        <translation>Wiatr Południe</translation>
    </message>
    <message>
        <source>Wind East</source>
        <translation>Wiatr Wschód</translation>
    </message>
    <message>
        <source>Wind West</source>
        <translation>Wiatr Zachód</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Pusta</translation>
    </message>
    <message>
        <source>Dragon Green</source>
        <translation>Smok Zielony</translation>
    </message>
    <message>
        <source>Dragon Red</source>
        <translation>Smok Czerwony</translation>
    </message>
    <message>
        <source>Dragon White</source>
        <translation>Smok Biały</translation>
    </message>
    <message>
        <source>Flower Bamboo</source>
        <translation>Kwiat Bambus</translation>
    </message>
    <message>
        <source>Flower Orchid</source>
        <translation>Kwiat Orchidea</translation>
    </message>
    <message>
        <source>Flower Plum</source>
        <translation>Kwiat Śliwa</translation>
    </message>
    <message>
        <source>Flower Chrysanthemum</source>
        <translation>Kwiat Chryzantema</translation>
    </message>
    <message>
        <source>Felt</source>
        <translation>Filc</translation>
    </message>
    <message>
        <source>Tile %1</source>
        <translation>Kamień %1</translation>
    </message>
</context>
</TS>
