<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Alert</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Paused — press P to go on</source>
        <translation>In pausa — premi P per continuare</translation>
    </message>
</context>
<context>
    <name>BoardAccessibility</name>
    <message>
        <source>row %1, column %2</source>
        <translation>riga %1, colonna %2</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>riga %1</translation>
    </message>
    <message>
        <source>empty, %1</source>
        <translation>vuota, %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tavoliere</translation>
    </message>
    <message>
        <source>Board, %1 by %2, %3 tiles left</source>
        <translation>Tavoliere, %1 per %2, restano %3 tessere</translation>
    </message>
    <message>
        <source>The arrow keys move the frame from cell to cell, Home and End to the ends of the row, Page Up and Page Down to the ends of the column. Space or Return chooses the framed tile; a second tile of the same kind removes both when a line of at most three straight segments through empty cells joins them, round the edge of the board too. Shift+Space highlights every tile of the framed kind. Ctrl+H shows a hint, Ctrl+Z takes the last move back.</source>
        <translation>I tasti freccia spostano la cornice di casella in casella, Inizio e Fine agli estremi della riga, Pagina su e Pagina giù agli estremi della colonna. Spazio o Invio sceglie la tessera nella cornice; una seconda tessera dello stesso tipo toglie entrambe se le unisce una linea di al massimo tre tratti diritti per caselle vuote, anche attorno al bordo del tavoliere. Maiusc+Spazio evidenzia tutte le tessere del tipo nella cornice. Ctrl+H mostra un suggerimento, Ctrl+Z annulla l&apos;ultima mossa.</translation>
    </message>
    <message>
        <source>highlighted</source>
        <translation>evidenziata</translation>
    </message>
    <message>
        <source>%1 chosen</source>
        <translation>%1 scelta</translation>
    </message>
    <message>
        <source>%1 no longer chosen</source>
        <translation>%1 non più scelta</translation>
    </message>
    <message>
        <source>%1 and %2 do not match</source>
        <translation>%1 e %2 non corrispondono</translation>
    </message>
    <message>
        <source>%1 and %2: no line joins them</source>
        <translation>%1 e %2: nessuna linea le unisce</translation>
    </message>
    <message>
        <source>%1 and %2 removed, the board is clear</source>
        <translation>%1 e %2 tolte, il tavoliere è vuoto</translation>
    </message>
    <message>
        <source>%1 and %2 removed, %3 tiles left</source>
        <translation>%1 e %2 tolte, restano %3 tessere</translation>
    </message>
    <message>
        <source>Hint: %1 at %2 and %3</source>
        <translation>Suggerimento: %1 in %2 e %3</translation>
    </message>
    <message>
        <source>Hint: no pair can be removed</source>
        <translation>Suggerimento: nessuna coppia si può togliere</translation>
    </message>
    <message>
        <source>%1 highlighted, %2 tiles</source>
        <translation>%1 evidenziata, %2 tessere</translation>
    </message>
    <message>
        <source>hidden, %1</source>
        <translation>nascosta, %1</translation>
    </message>
    <message>
        <source>Board, %1 by %2, paused</source>
        <translation>Tavoliere, %1 per %2, in pausa</translation>
    </message>
    <message>
        <source>The game goes on</source>
        <translation>La partita continua</translation>
    </message>
    <message>
        <source>Taken back: %1 and %2, %3 tiles left</source>
        <translation>Annullata: %1 e %2, restano %3 tessere</translation>
    </message>
    <message>
        <source>Made again: %1 and %2 removed, %3 tiles left</source>
        <translation>Ripetuta: %1 e %2 tolte, restano %3 tessere</translation>
    </message>
    <message>
        <source>New game, %1 by %2, %3 tiles</source>
        <translation>Nuova partita, %1 per %2, %3 tessere</translation>
    </message>
</context>
<context>
    <name>FameWnd</name>
    <message>
        <source>Rank</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Giocatore</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Kelva-Fame</source>
        <translation>Kelva – Classifica</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>there is no folder for the settings</source>
        <translation>non c&apos;è una cartella per le impostazioni</translation>
    </message>
    <message>
        <source>you may not write to the settings file or its folder</source>
        <translation>non hai il permesso di scrivere nel file delle impostazioni o nella sua cartella</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>il disco è in sola lettura</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>something other than a file is in the settings file&apos;s place</source>
        <translation>al posto del file delle impostazioni c&apos;è qualcosa che non è un file</translation>
    </message>
    <message>
        <source>the settings file there cannot be read, so it was left as it is</source>
        <translation>il file delle impostazioni esistente non si può leggere, quindi è stato lasciato com&apos;era</translation>
    </message>
    <message>
        <source>the settings file would be too large</source>
        <translation>il file delle impostazioni diventerebbe troppo grande</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>il disco ha segnalato un errore</translation>
    </message>
    <message>
        <source>The hall of fame could not be saved: %1.</source>
        <translation>Non è stato possibile salvare la classifica: %1.</translation>
    </message>
    <message>
        <source>The hall of fame could not be saved in %1: %2.</source>
        <translation>Non è stato possibile salvare la classifica in %1: %2.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>no entry</source>
        <translation>nessuna voce</translation>
    </message>
    <message>
        <source>Hall of fame</source>
        <translation>Classifica</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Il tuo nome</translation>
    </message>
    <message>
        <source>Your result is number %1 of the hall of fame. Type your name, then press Return.</source>
        <translation>Il tuo risultato è il numero %1 della classifica. Scrivi il tuo nome, poi premi Invio.</translation>
    </message>
    <message>
        <source>Reset the hall of fame</source>
        <translation>Azzera la classifica</translation>
    </message>
    <message>
        <source>Clear all ten entries of the hall of fame?</source>
        <translation>Cancellare tutte e dieci le voci della classifica?</translation>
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
        <translation>&amp;Molto veloce</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Veloce</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Normale</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Lenta</translation>
    </message>
    <message>
        <source>V&amp;ery slow</source>
        <translation>Molto l&amp;enta</translation>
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
        <translation>Informazioni su Kelvaro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Made by the Kelvaro developers</source>
        <translation>Realizzato dagli sviluppatori di Kelvaro</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>%1 licence</source>
        <extracomment>%1 is the licence&apos;s name, such as MIT.</extracomment>
        <translation>Licenza %1</translation>
    </message>
    <message>
        <source>Opens in the web browser</source>
        <translation>Si apre nel browser web</translation>
    </message>
    <message>
        <source>About Kelvaro</source>
        <translation>Informazioni su Kelvaro</translation>
    </message>
    <message>
        <source>The Kelvaro icon</source>
        <translation>L&apos;icona di Kelvaro</translation>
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
        <translation>Kelvaro somiglia al Mahjong. Lo scopo del gioco è togliere tutte le tessere dal tavoliere. Le tessere si tolgono a coppie uguali, due alla volta.
Due tessere si possono togliere solo se si possono collegare con una linea di al massimo tre tratti. I tratti sono orizzontali o verticali, mai diagonali. Non devi tracciare la linea da solo: ci pensa il gioco. Basta selezionare due tessere uguali sul tavoliere.
Se si possono collegare con al massimo tre tratti, la linea viene tracciata e le tessere scompaiono.
Ricorda che la linea può passare per il bordo vuoto intorno al tavoliere.

Se sei bloccato, la funzione Suggerisci una mossa ti mostra due tessere che puoi togliere. La partita finisce quando non ci sono più mosse possibili e sul tavoliere restano ancora delle tessere.
Se usi Annulla, Suggerisci una mossa o Ripeti, la partita non dà punti.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partita</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Ri&amp;peti</translation>
    </message>
    <message>
        <source>Get &amp;hint</source>
        <translation>Suggerisci una &amp;mossa</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>Res&amp;tart game</source>
        <translation>&amp;Ricomincia la partita</translation>
    </message>
    <message>
        <source>&amp;Is game solvable?</source>
        <translation>Questa partita ha una &amp;soluzione?</translation>
    </message>
    <message>
        <source>Hall of &amp;Fame</source>
        <translation>&amp;Classifica</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Dimensioni</translation>
    </message>
    <message>
        <source>S&amp;peed</source>
        <translation>&amp;Velocità</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Livello</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Regole del gioco</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni su Kelvaro</translation>
    </message>
    <message>
        <source>Cheat mode</source>
        <translation>Partita con aiuti</translation>
    </message>
    <message>
        <source>This game is solveable</source>
        <translation>Questa partita ha una soluzione</translation>
    </message>
    <message>
        <source>This game is NOT solveable</source>
        <translation>Questa partita NON ha soluzione</translation>
    </message>
    <message>
        <source>The search gave up before it could tell whether this game is solveable</source>
        <translation>La ricerca si è arresa prima di stabilire se questa partita ha una soluzione</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Regole del gioco</translation>
    </message>
    <message>
        <source>Your time: %1:%2:%3</source>
        <translation>Il tuo tempo: %1:%2:%3</translation>
    </message>
    <message>
        <source>End of game</source>
        <translation>Fine della partita</translation>
    </message>
    <message>
        <source>No more moves possible!</source>
        <translation>Non ci sono più mosse possibili!</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>Pa&amp;usa</translation>
    </message>
    <message>
        <source>Your time</source>
        <translation>Il tuo tempo</translation>
    </message>
    <message>
        <source>Cheat mode: this game scores 0</source>
        <translation>Partita con aiuti: questa partita vale 0 punti</translation>
    </message>
</context>
<context>
    <name>TileKind</name>
    <message>
        <source>Character 1</source>
        <translation>Carattere 1</translation>
    </message>
    <message>
        <source>Character 2</source>
        <translation>Carattere 2</translation>
    </message>
    <message>
        <source>Character 3</source>
        <translation>Carattere 3</translation>
    </message>
    <message>
        <source>Character 4</source>
        <translation>Carattere 4</translation>
    </message>
    <message>
        <source>Character 5</source>
        <translation>Carattere 5</translation>
    </message>
    <message>
        <source>Character 6</source>
        <translation>Carattere 6</translation>
    </message>
    <message>
        <source>Character 7</source>
        <translation>Carattere 7</translation>
    </message>
    <message>
        <source>Character 8</source>
        <translation>Carattere 8</translation>
    </message>
    <message>
        <source>Character 9</source>
        <translation>Carattere 9</translation>
    </message>
    <message>
        <source>Circle 1</source>
        <translation>Cerchio 1</translation>
    </message>
    <message>
        <source>Circle 2</source>
        <translation>Cerchio 2</translation>
    </message>
    <message>
        <source>Circle 3</source>
        <translation>Cerchio 3</translation>
    </message>
    <message>
        <source>Circle 4</source>
        <translation>Cerchio 4</translation>
    </message>
    <message>
        <source>Circle 5</source>
        <translation>Cerchio 5</translation>
    </message>
    <message>
        <source>Circle 6</source>
        <translation>Cerchio 6</translation>
    </message>
    <message>
        <source>Circle 7</source>
        <translation>Cerchio 7</translation>
    </message>
    <message>
        <source>Circle 8</source>
        <translation>Cerchio 8</translation>
    </message>
    <message>
        <source>Circle 9</source>
        <translation>Cerchio 9</translation>
    </message>
    <message>
        <source>Bamboo 1</source>
        <translation>Bambù 1</translation>
    </message>
    <message>
        <source>Bamboo 2</source>
        <translation>Bambù 2</translation>
    </message>
    <message>
        <source>Bamboo 3</source>
        <translation>Bambù 3</translation>
    </message>
    <message>
        <source>Bamboo 4</source>
        <translation>Bambù 4</translation>
    </message>
    <message>
        <source>Bamboo 5</source>
        <translation>Bambù 5</translation>
    </message>
    <message>
        <source>Bamboo 6</source>
        <translation>Bambù 6</translation>
    </message>
    <message>
        <source>Bamboo 7</source>
        <translation>Bambù 7</translation>
    </message>
    <message>
        <source>Bamboo 8</source>
        <translation>Bambù 8</translation>
    </message>
    <message>
        <source>Bamboo 9</source>
        <translation>Bambù 9</translation>
    </message>
    <message>
        <source>Season Winter</source>
        <translation>Stagione Inverno</translation>
    </message>
    <message>
        <source>Season Autumn</source>
        <translation>Stagione Autunno</translation>
    </message>
    <message>
        <source>Season Spring</source>
        <translation>Stagione Primavera</translation>
    </message>
    <message>
        <source>Season Summer</source>
        <translation>Stagione Estate</translation>
    </message>
    <message>
        <source>Wind North</source>
        <translation>Vento Nord</translation>
    </message>
    <message>
        <source>Wind South</source>
        <translation>Vento Sud</translation>
    </message>
    <message>
        <source>Wind East</source>
        <translation>Vento Est</translation>
    </message>
    <message>
        <source>Wind West</source>
        <translation>Vento Ovest</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Vuota</translation>
    </message>
    <message>
        <source>Dragon Green</source>
        <translation>Drago Verde</translation>
    </message>
    <message>
        <source>Dragon Red</source>
        <translation>Drago Rosso</translation>
    </message>
    <message>
        <source>Dragon White</source>
        <translation>Drago Bianco</translation>
    </message>
    <message>
        <source>Flower Bamboo</source>
        <translation>Fiore Bambù</translation>
    </message>
    <message>
        <source>Flower Orchid</source>
        <translation>Fiore Orchidea</translation>
    </message>
    <message>
        <source>Flower Plum</source>
        <translation>Fiore Susino</translation>
    </message>
    <message>
        <source>Flower Chrysanthemum</source>
        <translation>Fiore Crisantemo</translation>
    </message>
    <message>
        <source>Felt</source>
        <translation>Feltro</translation>
    </message>
    <message>
        <source>Tile %1</source>
        <translation>Tessera %1</translation>
    </message>
</context>
</TS>
