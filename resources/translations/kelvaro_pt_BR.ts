<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Alert</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Paused — press P to go on</source>
        <translation>Pausado — pressione P para continuar</translation>
    </message>
</context>
<context>
    <name>BoardAccessibility</name>
    <message>
        <source>row %1, column %2</source>
        <translation>linha %1, coluna %2</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>coluna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>linha %1</translation>
    </message>
    <message>
        <source>empty, %1</source>
        <translation>vazia, %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>Board, %1 by %2, %3 tiles left</source>
        <translation>Tabuleiro, %1 por %2, restam %3 peças</translation>
    </message>
    <message>
        <source>The arrow keys move the frame from cell to cell, Home and End to the ends of the row, Page Up and Page Down to the ends of the column. Space or Return chooses the framed tile; a second tile of the same kind removes both when a line of at most three straight segments through empty cells joins them, round the edge of the board too. Shift+Space highlights every tile of the framed kind. Ctrl+H shows a hint, Ctrl+Z takes the last move back.</source>
        <translation>As setas movem a moldura de casa em casa, Home e End para as pontas da linha, Page Up e Page Down para as pontas da coluna. Espaço ou Enter escolhe a peça emoldurada; uma segunda peça do mesmo tipo tira as duas se uma linha de no máximo três trechos retos por casas vazias as unir, também pela borda do tabuleiro. Shift+Espaço destaca todas as peças do tipo emoldurado. Ctrl+H mostra uma dica, Ctrl+Z desfaz a última jogada.</translation>
    </message>
    <message>
        <source>highlighted</source>
        <translation>destacada</translation>
    </message>
    <message>
        <source>%1 chosen</source>
        <translation>%1 escolhida</translation>
    </message>
    <message>
        <source>%1 no longer chosen</source>
        <translation>%1 não está mais escolhida</translation>
    </message>
    <message>
        <source>%1 and %2 do not match</source>
        <translation>%1 e %2 não combinam</translation>
    </message>
    <message>
        <source>%1 and %2: no line joins them</source>
        <translation>%1 e %2: nenhuma linha as une</translation>
    </message>
    <message>
        <source>%1 and %2 removed, the board is clear</source>
        <translation>%1 e %2 tiradas, o tabuleiro está vazio</translation>
    </message>
    <message>
        <source>%1 and %2 removed, %3 tiles left</source>
        <translation>%1 e %2 tiradas, restam %3 peças</translation>
    </message>
    <message>
        <source>Hint: %1 at %2 and %3</source>
        <translation>Dica: %1 em %2 e %3</translation>
    </message>
    <message>
        <source>Hint: no pair can be removed</source>
        <translation>Dica: nenhum par pode ser tirado</translation>
    </message>
    <message>
        <source>%1 highlighted, %2 tiles</source>
        <translation>%1 destacada, %2 peças</translation>
    </message>
    <message>
        <source>hidden, %1</source>
        <translation>oculta, %1</translation>
    </message>
    <message>
        <source>Board, %1 by %2, paused</source>
        <translation>Tabuleiro, %1 por %2, em pausa</translation>
    </message>
    <message>
        <source>The game goes on</source>
        <translation>A partida continua</translation>
    </message>
    <message>
        <source>Taken back: %1 and %2, %3 tiles left</source>
        <translation>Desfeito: %1 e %2, restam %3 peças</translation>
    </message>
    <message>
        <source>Made again: %1 and %2 removed, %3 tiles left</source>
        <translation>Refeito: %1 e %2 tiradas, restam %3 peças</translation>
    </message>
    <message>
        <source>New game, %1 by %2, %3 tiles</source>
        <translation>Nova partida, %1 por %2, %3 peças</translation>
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
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jogador</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Kelva-Fame</source>
        <translation>Kelva – Hall da Fama</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zerar</translation>
    </message>
    <message>
        <source>there is no folder for the settings</source>
        <translation>não há uma pasta para as configurações</translation>
    </message>
    <message>
        <source>you may not write to the settings file or its folder</source>
        <translation>você não tem permissão para gravar no arquivo de configurações nem na pasta dele</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>o disco é somente leitura</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>something other than a file is in the settings file&apos;s place</source>
        <translation>há algo que não é um arquivo no lugar do arquivo de configurações</translation>
    </message>
    <message>
        <source>the settings file there cannot be read, so it was left as it is</source>
        <translation>o arquivo de configurações existente não pode ser lido, por isso foi deixado como estava</translation>
    </message>
    <message>
        <source>the settings file would be too large</source>
        <translation>o arquivo de configurações ficaria grande demais</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>o disco informou um erro</translation>
    </message>
    <message>
        <source>The hall of fame could not be saved: %1.</source>
        <translation>Não foi possível salvar o Hall da Fama: %1.</translation>
    </message>
    <message>
        <source>The hall of fame could not be saved in %1: %2.</source>
        <translation>Não foi possível salvar o Hall da Fama em %1: %2.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>no entry</source>
        <translation>sem registro</translation>
    </message>
    <message>
        <source>Hall of fame</source>
        <translation>Hall da Fama</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>Your result is number %1 of the hall of fame. Type your name, then press Return.</source>
        <translation>Seu resultado é o número %1 do Hall da Fama. Digite seu nome e pressione Enter.</translation>
    </message>
    <message>
        <source>Reset the hall of fame</source>
        <translation>Zerar o Hall da Fama</translation>
    </message>
    <message>
        <source>Clear all ten entries of the hall of fame?</source>
        <translation>Apagar os dez registros do Hall da Fama?</translation>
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
        <translation>&amp;Muito rápida</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Rápida</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Lenta</translation>
    </message>
    <message>
        <source>V&amp;ery slow</source>
        <translation>Muito l&amp;enta</translation>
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
        <translation>Sobre o Kelvaro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Made by the Kelvaro developers</source>
        <translation>Feito pelos desenvolvedores do Kelvaro</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>%1 licence</source>
        <extracomment>%1 is the licence&apos;s name, such as MIT.</extracomment>
        <translation>Licença %1</translation>
    </message>
    <message>
        <source>Opens in the web browser</source>
        <translation>Abre no navegador</translation>
    </message>
    <message>
        <source>About Kelvaro</source>
        <translation>Sobre o Kelvaro</translation>
    </message>
    <message>
        <source>The Kelvaro icon</source>
        <translation>O ícone do Kelvaro</translation>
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
        <translation>O Kelvaro é parecido com o Mahjong. O objetivo do jogo é retirar todas as peças do tabuleiro. As peças saem sempre aos pares, duas iguais de cada vez.
Duas peças só podem ser retiradas se puderem ser ligadas por uma linha de no máximo três segmentos. Os segmentos são horizontais ou verticais, nunca diagonais. Você não precisa traçar a linha: o jogo faz isso por você. Basta marcar duas peças iguais no tabuleiro.
Se elas puderem ser ligadas por no máximo três segmentos, a linha é desenhada e as peças são retiradas.
Lembre-se de que a linha pode passar pela borda vazia em volta do tabuleiro.

Se você empacar, a função Dica mostra duas peças que podem ser retiradas. O jogo termina quando não há mais jogadas possíveis e ainda restam peças no tabuleiro.
Se você usar Desfazer, Dica ou Refazer, o jogo não vale pontos.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Get &amp;hint</source>
        <translation>D&amp;ica</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>Res&amp;tart game</source>
        <translation>Re&amp;começar o jogo</translation>
    </message>
    <message>
        <source>&amp;Is game solvable?</source>
        <translation>O jogo tem &amp;solução?</translation>
    </message>
    <message>
        <source>Hall of &amp;Fame</source>
        <translation>Hall da &amp;Fama</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Tamanho</translation>
    </message>
    <message>
        <source>S&amp;peed</source>
        <translation>&amp;Velocidade</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Nível</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Regras do jogo</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre o Kelvaro</translation>
    </message>
    <message>
        <source>Cheat mode</source>
        <translation>Modo trapaça</translation>
    </message>
    <message>
        <source>This game is solveable</source>
        <translation>Este jogo tem solução</translation>
    </message>
    <message>
        <source>This game is NOT solveable</source>
        <translation>Este jogo NÃO tem solução</translation>
    </message>
    <message>
        <source>The search gave up before it could tell whether this game is solveable</source>
        <translation>A busca desistiu antes de descobrir se este jogo tem solução</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Regras do jogo</translation>
    </message>
    <message>
        <source>Your time: %1:%2:%3</source>
        <translation>Seu tempo: %1:%2:%3</translation>
    </message>
    <message>
        <source>End of game</source>
        <translation>Fim de jogo</translation>
    </message>
    <message>
        <source>No more moves possible!</source>
        <translation>Não há mais jogadas possíveis!</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausar</translation>
    </message>
    <message>
        <source>Your time</source>
        <translation>Seu tempo</translation>
    </message>
    <message>
        <source>Cheat mode: this game scores 0</source>
        <translation>Modo trapaça: esta partida vale 0 pontos</translation>
    </message>
</context>
<context>
    <name>TileKind</name>
    <message>
        <source>Character 1</source>
        <translation>Caractere 1</translation>
    </message>
    <message>
        <source>Character 2</source>
        <translation>Caractere 2</translation>
    </message>
    <message>
        <source>Character 3</source>
        <translation>Caractere 3</translation>
    </message>
    <message>
        <source>Character 4</source>
        <translation>Caractere 4</translation>
    </message>
    <message>
        <source>Character 5</source>
        <translation>Caractere 5</translation>
    </message>
    <message>
        <source>Character 6</source>
        <translation>Caractere 6</translation>
    </message>
    <message>
        <source>Character 7</source>
        <translation>Caractere 7</translation>
    </message>
    <message>
        <source>Character 8</source>
        <translation>Caractere 8</translation>
    </message>
    <message>
        <source>Character 9</source>
        <translation>Caractere 9</translation>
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
        <translation>Estação Inverno</translation>
    </message>
    <message>
        <source>Season Autumn</source>
        <translation>Estação Outono</translation>
    </message>
    <message>
        <source>Season Spring</source>
        <translation>Estação Primavera</translation>
    </message>
    <message>
        <source>Season Summer</source>
        <translation>Estação Verão</translation>
    </message>
    <message>
        <source>Wind North</source>
        <translation>Vento Norte</translation>
    </message>
    <message>
        <source>Wind South</source>
        <translation>Vento Sul</translation>
    </message>
    <message>
        <source>Wind East</source>
        <translation>Vento Leste</translation>
    </message>
    <message>
        <source>Wind West</source>
        <translation>Vento Oeste</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Em branco</translation>
    </message>
    <message>
        <source>Dragon Green</source>
        <translation>Dragão Verde</translation>
    </message>
    <message>
        <source>Dragon Red</source>
        <translation>Dragão Vermelho</translation>
    </message>
    <message>
        <source>Dragon White</source>
        <translation>Dragão Branco</translation>
    </message>
    <message>
        <source>Flower Bamboo</source>
        <translation>Flor Bambu</translation>
    </message>
    <message>
        <source>Flower Orchid</source>
        <translation>Flor Orquídea</translation>
    </message>
    <message>
        <source>Flower Plum</source>
        <translation>Flor Ameixeira</translation>
    </message>
    <message>
        <source>Flower Chrysanthemum</source>
        <translation>Flor Crisântemo</translation>
    </message>
    <message>
        <source>Felt</source>
        <translation>Feltro</translation>
    </message>
    <message>
        <source>Tile %1</source>
        <translation>Peça %1</translation>
    </message>
</context>
</TS>
