<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Alert</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
</context>
</TS>
