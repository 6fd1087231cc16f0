<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>Alert</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Paused — press P to go on</source>
        <translation>일시 정지됨 — P 키를 누르면 계속합니다</translation>
    </message>
</context>
<context>
    <name>FameWnd</name>
    <message>
        <source>Rank</source>
        <translation>순위</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>점수</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>플레이어</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Kelva-Fame</source>
        <translation>Kelva 명예의 전당</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>there is no folder for the settings</source>
        <translation>설정을 저장할 폴더가 없습니다</translation>
    </message>
    <message>
        <source>you may not write to the settings file or its folder</source>
        <translation>설정 파일이나 그 폴더에 쓸 권한이 없습니다</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>디스크가 읽기 전용입니다</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>디스크가 가득 찼습니다</translation>
    </message>
    <message>
        <source>something other than a file is in the settings file&apos;s place</source>
        <translation>설정 파일 자리에 파일이 아닌 다른 것이 있습니다</translation>
    </message>
    <message>
        <source>the settings file there cannot be read, so it was left as it is</source>
        <translation>기존 설정 파일을 읽을 수 없어 그대로 두었습니다</translation>
    </message>
    <message>
        <source>the settings file would be too large</source>
        <translation>설정 파일이 너무 커집니다</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>디스크에서 오류가 발생했습니다</translation>
    </message>
    <message>
        <source>The hall of fame could not be saved: %1.</source>
        <translation>명예의 전당을 저장하지 못했습니다. %1.</translation>
    </message>
    <message>
        <source>The hall of fame could not be saved in %1: %2.</source>
        <translation>명예의 전당을 %1에 저장하지 못했습니다. %2.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>알림</translation>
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
        <translation>매우 빠름(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>빠름(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>보통(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>느림(&amp;S)</translation>
    </message>
    <message>
        <source>V&amp;ery slow</source>
        <translation>매우 느림(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>쉬움(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>어려움(&amp;H)</translation>
    </message>
</context>
<context>
    <name>TAboutWindow</name>
    <message>
        <source>About</source>
        <translation>Kelvaro 정보</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Made by the Kelvaro developers</source>
        <translation>Kelvaro 개발자들이 만들었습니다</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
    <message>
        <source>%1 licence</source>
        <extracomment>%1 is the licence&apos;s name, such as MIT.</extracomment>
        <translation>%1 라이선스</translation>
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
        <translation>Kelvaro는 마작 패로 하는 게임과 비슷합니다. 판 위의 패를 모두 없애는 것이 목표입니다. 한 번에 같은 패 두 개씩만 없앨 수 있습니다.
두 패는 최대 세 개의 선분으로 이을 수 있을 때만 없앨 수 있습니다. 선분은 가로나 세로로만 그을 수 있고 대각선으로는 그을 수 없습니다. 선을 직접 그을 필요는 없으며 게임이 대신 그려 줍니다. 판 위에서 같은 패 두 개를 고르기만 하면 됩니다.
세 개 이하의 선분으로 이을 수 있으면 선이 그려지고 패가 사라집니다.
선은 판 바깥의 빈 테두리를 지나가도 된다는 점을 기억하세요.

막혔을 때는 힌트 기능으로 없앨 수 있는 패 두 개를 찾을 수 있습니다. 더 이상 둘 수가 없는데 판에 패가 남아 있으면 게임이 끝납니다.
실행 취소, 힌트, 다시 실행을 사용하면 그 게임은 점수를 얻지 못합니다.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>끝내기(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>게임(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>실행 취소(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>다시 실행(&amp;R)</translation>
    </message>
    <message>
        <source>Get &amp;hint</source>
        <translation>힌트(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>새 게임(&amp;N)</translation>
    </message>
    <message>
        <source>Res&amp;tart game</source>
        <translation>처음부터 다시(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Is game solvable?</source>
        <translation>풀 수 있는지 확인(&amp;I)</translation>
    </message>
    <message>
        <source>Hall of &amp;Fame</source>
        <translation>명예의 전당(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>옵션(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>크기(&amp;S)</translation>
    </message>
    <message>
        <source>S&amp;peed</source>
        <translation>속도(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>난이도(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>게임 규칙(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Kelvaro 정보(&amp;A)</translation>
    </message>
    <message>
        <source>Cheat mode</source>
        <translation>치트 모드</translation>
    </message>
    <message>
        <source>This game is solveable</source>
        <translation>이 게임은 풀 수 있습니다</translation>
    </message>
    <message>
        <source>This game is NOT solveable</source>
        <translation>이 게임은 풀 수 없습니다</translation>
    </message>
    <message>
        <source>The search gave up before it could tell whether this game is solveable</source>
        <translation>이 게임을 풀 수 있는지 알아내기 전에 탐색을 중단했습니다</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>게임 규칙</translation>
    </message>
    <message>
        <source>Your time: %1:%2:%3</source>
        <translation>플레이 시간: %1:%2:%3</translation>
    </message>
    <message>
        <source>End of game</source>
        <translation>게임 끝</translation>
    </message>
    <message>
        <source>No more moves possible!</source>
        <translation>더 이상 없앨 수 있는 패가 없습니다!</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>일시 정지(&amp;P)</translation>
    </message>
</context>
</TS>
