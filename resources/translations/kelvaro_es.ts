<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Alert</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>En pausa — pulsa P para continuar</translation>
    </message>
</context>
<context>
    <name>BoardAccessibility</name>
    <message>
        <source>row %1, column %2</source>
        <translation>fila %1, columna %2</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>columna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>fila %1</translation>
    </message>
    <message>
        <source>empty, %1</source>
        <translation>vacía, %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Board, %1 by %2, %3 tiles left</source>
        <translation>Tablero, %1 por %2, quedan %3 fichas</translation>
    </message>
    <message>
        <source>The arrow keys move the frame from cell to cell, Home and End to the ends of the row, Page Up and Page Down to the ends of the column. Space or Return chooses the framed tile; a second tile of the same kind removes both when a line of at most three straight segments through empty cells joins them, round the edge of the board too. Shift+Space highlights every tile of the framed kind. Ctrl+H shows a hint, Ctrl+Z takes the last move back.</source>
        <translation>Las flechas mueven el marco de casilla en casilla, Inicio y Fin a los extremos de la fila, Re Pág y Av Pág a los extremos de la columna. Espacio o Intro elige la ficha enmarcada; una segunda ficha del mismo tipo quita las dos si las une una línea de como mucho tres tramos rectos por casillas vacías, también por el borde del tablero. Mayús+Espacio resalta todas las fichas del tipo enmarcado. Ctrl+H muestra una pista, Ctrl+Z deshace la última jugada.</translation>
    </message>
    <message>
        <source>highlighted</source>
        <translation>resaltada</translation>
    </message>
    <message>
        <source>%1 chosen</source>
        <translation>%1 elegida</translation>
    </message>
    <message>
        <source>%1 no longer chosen</source>
        <translation>%1 ya no está elegida</translation>
    </message>
    <message>
        <source>%1 and %2 do not match</source>
        <translation>%1 y %2 no coinciden</translation>
    </message>
    <message>
        <source>%1 and %2: no line joins them</source>
        <translation>%1 y %2: ninguna línea las une</translation>
    </message>
    <message>
        <source>%1 and %2 removed, the board is clear</source>
        <translation>%1 y %2 quitadas, el tablero está vacío</translation>
    </message>
    <message>
        <source>%1 and %2 removed, %3 tiles left</source>
        <translation>%1 y %2 quitadas, quedan %3 fichas</translation>
    </message>
    <message>
        <source>Hint: %1 at %2 and %3</source>
        <translation>Pista: %1 en %2 y %3</translation>
    </message>
    <message>
        <source>Hint: no pair can be removed</source>
        <translation>Pista: no se puede quitar ninguna pareja</translation>
    </message>
    <message>
        <source>%1 highlighted, %2 tiles</source>
        <translation>%1 resaltada, %2 fichas</translation>
    </message>
    <message>
        <source>hidden, %1</source>
        <translation>oculta, %1</translation>
    </message>
    <message>
        <source>Board, %1 by %2, paused</source>
        <translation>Tablero, %1 por %2, en pausa</translation>
    </message>
    <message>
        <source>The game goes on</source>
        <translation>La partida sigue</translation>
    </message>
    <message>
        <source>Taken back: %1 and %2, %3 tiles left</source>
        <translation>Deshecho: %1 y %2, quedan %3 fichas</translation>
    </message>
    <message>
        <source>Made again: %1 and %2 removed, %3 tiles left</source>
        <translation>Rehecho: %1 y %2 quitadas, quedan %3 fichas</translation>
    </message>
    <message>
        <source>New game, %1 by %2, %3 tiles</source>
        <translation>Partida nueva, %1 por %2, %3 fichas</translation>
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
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Kelva-Fame</source>
        <translation>Kelva – Salón de la fama</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>there is no folder for the settings</source>
        <translation>no hay ninguna carpeta para la configuración</translation>
    </message>
    <message>
        <source>you may not write to the settings file or its folder</source>
        <translation>no tienes permiso para escribir en el archivo de configuración ni en su carpeta</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>something other than a file is in the settings file&apos;s place</source>
        <translation>en el lugar del archivo de configuración hay algo que no es un archivo</translation>
    </message>
    <message>
        <source>the settings file there cannot be read, so it was left as it is</source>
        <translation>el archivo de configuración existente no se puede leer, así que se ha dejado como estaba</translation>
    </message>
    <message>
        <source>the settings file would be too large</source>
        <translation>el archivo de configuración sería demasiado grande</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>el disco ha informado de un error</translation>
    </message>
    <message>
        <source>The hall of fame could not be saved: %1.</source>
        <translation>No se ha podido guardar el salón de la fama: %1.</translation>
    </message>
    <message>
        <source>The hall of fame could not be saved in %1: %2.</source>
        <translation>No se ha podido guardar el salón de la fama en %1: %2.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>no entry</source>
        <translation>sin entrada</translation>
    </message>
    <message>
        <source>Hall of fame</source>
        <translation>Salón de la fama</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>Your result is number %1 of the hall of fame. Type your name, then press Return.</source>
        <translation>Tu resultado es el número %1 del salón de la fama. Escribe tu nombre y pulsa Intro.</translation>
    </message>
    <message>
        <source>Reset the hall of fame</source>
        <translation>Vaciar el salón de la fama</translation>
    </message>
    <message>
        <source>Clear all ten entries of the hall of fame?</source>
        <translation>¿Borrar las diez entradas del salón de la fama?</translation>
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
        <translation>&amp;Muy rápido</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Rápido</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>M&amp;edio</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Lento</translation>
    </message>
    <message>
        <source>V&amp;ery slow</source>
        <translation>Muy le&amp;nto</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Fácil</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Difícil</translation>
    </message>
</context>
<context>
    <name>TAboutWindow</name>
    <message>
        <source>About</source>
        <translation>Acerca de Kelvaro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Made by the Kelvaro developers</source>
        <translation>Hecho por los desarrolladores de Kelvaro</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>%1 licence</source>
        <extracomment>%1 is the licence&apos;s name, such as MIT.</extracomment>
        <translation>Licencia %1</translation>
    </message>
    <message>
        <source>Opens in the web browser</source>
        <translation>Se abre en el navegador web</translation>
    </message>
    <message>
        <source>About Kelvaro</source>
        <translation>Acerca de Kelvaro</translation>
    </message>
    <message>
        <source>The Kelvaro icon</source>
        <translation>El icono de Kelvaro</translation>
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
        <translation>Kelvaro se parece al Mahjong. El objetivo del juego es quitar todas las fichas del tablero. Las fichas se quitan de dos en dos, por parejas iguales.
Dos fichas solo se pueden quitar si se pueden unir con una línea de tres tramos como máximo. Los tramos son horizontales o verticales, nunca diagonales. No tienes que trazar la línea tú mismo: el juego lo hace por ti. Solo tienes que marcar dos fichas iguales en el tablero.
Si se pueden unir con tres tramos como máximo, se dibuja la línea y las fichas desaparecen.
Recuerda que la línea puede pasar por el borde vacío que rodea el tablero.

Si te atascas, la función Pista te muestra dos fichas que se pueden quitar. La partida termina cuando ya no hay movimientos posibles y aún quedan fichas en el tablero.
Si usas Deshacer, Pista o Rehacer, la partida no suma puntos.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Get &amp;hint</source>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>Res&amp;tart game</source>
        <translation>&amp;Volver a empezar</translation>
    </message>
    <message>
        <source>&amp;Is game solvable?</source>
        <translation>¿Tiene &amp;solución esta partida?</translation>
    </message>
    <message>
        <source>Hall of &amp;Fame</source>
        <translation>Salón de la &amp;fama</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Tamaño</translation>
    </message>
    <message>
        <source>S&amp;peed</source>
        <translation>&amp;Velocidad</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Nivel</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Reglas del juego</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de Kelvaro</translation>
    </message>
    <message>
        <source>Cheat mode</source>
        <translation>Modo trampa</translation>
    </message>
    <message>
        <source>This game is solveable</source>
        <translation>Esta partida tiene solución</translation>
    </message>
    <message>
        <source>This game is NOT solveable</source>
        <translation>Esta partida NO tiene solución</translation>
    </message>
    <message>
        <source>The search gave up before it could tell whether this game is solveable</source>
        <translation>La búsqueda se rindió antes de saber si esta partida tiene solución</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Reglas del juego</translation>
    </message>
    <message>
        <source>Your time: %1:%2:%3</source>
        <translation>Tu tiempo: %1:%2:%3</translation>
    </message>
    <message>
        <source>End of game</source>
        <translation>Fin de la partida</translation>
    </message>
    <message>
        <source>No more moves possible!</source>
        <translation>¡No quedan movimientos posibles!</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>Pa&amp;usa</translation>
    </message>
    <message>
        <source>Your time</source>
        <translation>Tu tiempo</translation>
    </message>
    <message>
        <source>Cheat mode: this game scores 0</source>
        <translation>Modo trampa: esta partida puntúa 0</translation>
    </message>
</context>
<context>
    <name>TileKind</name>
    <message>
        <source>Character 1</source>
        <translation>Carácter 1</translation>
    </message>
    <message>
        <source>Character 2</source>
        <translation>Carácter 2</translation>
    </message>
    <message>
        <source>Character 3</source>
        <translation>Carácter 3</translation>
    </message>
    <message>
        <source>Character 4</source>
        <translation>Carácter 4</translation>
    </message>
    <message>
        <source>Character 5</source>
        <translation>Carácter 5</translation>
    </message>
    <message>
        <source>Character 6</source>
        <translation>Carácter 6</translation>
    </message>
    <message>
        <source>Character 7</source>
        <translation>Carácter 7</translation>
    </message>
    <message>
        <source>Character 8</source>
        <translation>Carácter 8</translation>
    </message>
    <message>
        <source>Character 9</source>
        <translation>Carácter 9</translation>
    </message>
    <message>
        <source>Circle 1</source>
        <translation>Círculo 1</translation>
    </message>
    <message>
        <source>Circle 2</source>
        <translation>Círculo 2</translation>
    </message>
    <message>
        <source>Circle 3</source>
        <translation>Círculo 3</translation>
    </message>
    <message>
        <source>Circle 4</source>
        <translation>Círculo 4</translation>
    </message>
    <message>
        <source>Circle 5</source>
        <translation>Círculo 5</translation>
    </message>
    <message>
        <source>Circle 6</source>
        <translation>Círculo 6</translation>
    </message>
    <message>
        <source>Circle 7</source>
        <translation>Círculo 7</translation>
    </message>
    <message>
        <source>Circle 8</source>
        <translation>Círculo 8</translation>
    </message>
    <message>
        <source>Circle 9</source>
        <translation>Círculo 9</translation>
    </message>
    <message>
        <source>Bamboo 1</source>
        <translation>Bambú 1</translation>
    </message>
    <message>
        <source>Bamboo 2</source>
        <translation>Bambú 2</translation>
    </message>
    <message>
        <source>Bamboo 3</source>
        <translation>Bambú 3</translation>
    </message>
    <message>
        <source>Bamboo 4</source>
        <translation>Bambú 4</translation>
    </message>
    <message>
        <source>Bamboo 5</source>
        <translation>Bambú 5</translation>
    </message>
    <message>
        <source>Bamboo 6</source>
        <translation>Bambú 6</translation>
    </message>
    <message>
        <source>Bamboo 7</source>
        <translation>Bambú 7</translation>
    </message>
    <message>
        <source>Bamboo 8</source>
        <translation>Bambú 8</translation>
    </message>
    <message>
        <source>Bamboo 9</source>
        <translation>Bambú 9</translation>
    </message>
    <message>
        <source>Season Winter</source>
        <translation>Estación Invierno</translation>
    </message>
    <message>
        <source>Season Autumn</source>
        <translation>Estación Otoño</translation>
    </message>
    <message>
        <source>Season Spring</source>
        <translation>Estación Primavera</translation>
    </message>
    <message>
        <source>Season Summer</source>
        <translation>Estación Verano</translation>
    </message>
    <message>
        <source>Wind North</source>
        <translation>Viento Norte</translation>
    </message>
    <message>
        <source>Wind South</source>
        <translation>Viento Sur</translation>
    </message>
    <message>
        <source>Wind East</source>
        <translation>Viento Este</translation>
    </message>
    <message>
        <source>Wind West</source>
        <translation>Viento Oeste</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>En blanco</translation>
    </message>
    <message>
        <source>Dragon Green</source>
        <translation>Dragón Verde</translation>
    </message>
    <message>
        <source>Dragon Red</source>
        <translation>Dragón Rojo</translation>
    </message>
    <message>
        <source>Dragon White</source>
        <translation>Dragón Blanco</translation>
    </message>
    <message>
        <source>Flower Bamboo</source>
        <translation>Flor Bambú</translation>
    </message>
    <message>
        <source>Flower Orchid</source>
        <translation>Flor Orquídea</translation>
    </message>
    <message>
        <source>Flower Plum</source>
        <translation>Flor Ciruelo</translation>
    </message>
    <message>
        <source>Flower Chrysanthemum</source>
        <translation>Flor Crisantemo</translation>
    </message>
    <message>
        <source>Felt</source>
        <translation>Fieltro</translation>
    </message>
    <message>
        <source>Tile %1</source>
        <translation>Ficha %1</translation>
    </message>
</context>
</TS>
