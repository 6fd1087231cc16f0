<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>Pausado — pressione P para continuar</translation>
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
</context>
</TS>
