<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>Alert</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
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
    <name>BoardAccessibility</name>
    <message>
        <source>row %1, column %2</source>
        <translation>%1행 %2열</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>%1열</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>%1행</translation>
    </message>
    <message>
        <source>empty, %1</source>
        <translation>빈칸, %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>판</translation>
    </message>
    <message>
        <source>Board, %1 by %2, %3 tiles left</source>
        <translation>판, %1 × %2, 남은 패 %3개</translation>
    </message>
    <message>
        <source>The arrow keys move the frame from cell to cell, Home and End to the ends of the row, Page Up and Page Down to the ends of the column. Space or Return chooses the framed tile; a second tile of the same kind removes both when a line of at most three straight segments through empty cells joins them, round the edge of the board too. Shift+Space highlights every tile of the framed kind. Ctrl+H shows a hint, Ctrl+Z takes the last move back.</source>
        <translation>화살표 키로 틀을 칸에서 칸으로 옮깁니다. Home과 End는 행의 끝으로, Page Up과 Page Down은 열의 끝으로 옮깁니다. Space나 Return으로 틀 안의 패를 고릅니다. 같은 종류의 두 번째 패를 고르면, 빈칸을 지나는 곧은 선 세 개 이하로 (판의 가장자리를 돌아도 됩니다) 두 패가 이어질 때 두 패가 함께 사라집니다. Shift+Space는 틀 안 종류의 패를 모두 강조합니다. Ctrl+H는 힌트를 보여 주고, Ctrl+Z는 마지막 수를 되돌립니다.</translation>
    </message>
    <message>
        <source>highlighted</source>
        <translation>강조됨</translation>
    </message>
    <message>
        <source>%1 chosen</source>
        <translation>%1 선택됨</translation>
    </message>
    <message>
        <source>%1 no longer chosen</source>
        <translation>%1 선택 해제됨</translation>
    </message>
    <message>
        <source>%1 and %2 do not match</source>
        <translation>%1와(과) %2은(는) 맞지 않습니다</translation>
    </message>
    <message>
        <source>%1 and %2: no line joins them</source>
        <translation>%1와(과) %2: 잇는 선이 없습니다</translation>
    </message>
    <message>
        <source>%1 and %2 removed, the board is clear</source>
        <translation>%1와(과) %2 제거됨, 판이 비었습니다</translation>
    </message>
    <message>
        <source>%1 and %2 removed, %3 tiles left</source>
        <translation>%1와(과) %2 제거됨, 남은 패 %3개</translation>
    </message>
    <message>
        <source>Hint: %1 at %2 and %3</source>
        <translation>힌트: %1, %2와(과) %3</translation>
    </message>
    <message>
        <source>Hint: no pair can be removed</source>
        <translation>힌트: 제거할 수 있는 쌍이 없습니다</translation>
    </message>
    <message>
        <source>%1 highlighted, %2 tiles</source>
        <translation>%1 강조됨, 패 %2개</translation>
    </message>
    <message>
        <source>hidden, %1</source>
        <translation>숨김, %1</translation>
    </message>
    <message>
        <source>Board, %1 by %2, paused</source>
        <translation>판, %1 × %2, 일시 정지됨</translation>
    </message>
    <message>
        <source>The game goes on</source>
        <translation>게임을 계속합니다</translation>
    </message>
    <message>
        <source>Taken back: %1 and %2, %3 tiles left</source>
        <translation>되돌림: %1와(과) %2, 남은 패 %3개</translation>
    </message>
    <message>
        <source>Made again: %1 and %2 removed, %3 tiles left</source>
        <translation>다시 함: %1와(과) %2 제거됨, 남은 패 %3개</translation>
    </message>
    <message>
        <source>New game, %1 by %2, %3 tiles</source>
        <translation>새 게임, %1 × %2, 패 %3개</translation>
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
    <message>
        <source>no entry</source>
        <translation>기록 없음</translation>
    </message>
    <message>
        <source>Hall of fame</source>
        <translation>명예의 전당</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Your result is number %1 of the hall of fame. Type your name, then press Return.</source>
        <translation>결과가 명예의 전당 %1위입니다. 이름을 입력하고 Return을 누르세요.</translation>
    </message>
    <message>
        <source>Reset the hall of fame</source>
        <translation>명예의 전당 초기화</translation>
    </message>
    <message>
        <source>Clear all ten entries of the hall of fame?</source>
        <translation>명예의 전당 기록 열 개를 모두 지울까요?</translation>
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
    <message>
        <source>Opens in the web browser</source>
        <translation>웹 브라우저에서 열립니다</translation>
    </message>
    <message>
        <source>About Kelvaro</source>
        <translation>Kelvaro 정보</translation>
    </message>
    <message>
        <source>The Kelvaro icon</source>
        <translation>Kelvaro 아이콘</translation>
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
    <message>
        <source>Your time</source>
        <translation>플레이 시간</translation>
    </message>
    <message>
        <source>Cheat mode: this game scores 0</source>
        <translation>치트 모드: 이 게임은 0점입니다</translation>
    </message>
</context>
<context>
    <name>TileKind</name>
    <message>
        <source>Character 1</source>
        <translation>만수 1</translation>
    </message>
    <message>
        <source>Character 2</source>
        <translation>만수 2</translation>
    </message>
    <message>
        <source>Character 3</source>
        <translation>만수 3</translation>
    </message>
    <message>
        <source>Character 4</source>
        <translation>만수 4</translation>
    </message>
    <message>
        <source>Character 5</source>
        <translation>만수 5</translation>
    </message>
    <message>
        <source>Character 6</source>
        <translation>만수 6</translation>
    </message>
    <message>
        <source>Character 7</source>
        <translation>만수 7</translation>
    </message>
    <message>
        <source>Character 8</source>
        <translation>만수 8</translation>
    </message>
    <message>
        <source>Character 9</source>
        <translation>만수 9</translation>
    </message>
    <message>
        <source>Circle 1</source>
        <translation>통수 1</translation>
    </message>
    <message>
        <source>Circle 2</source>
        <translation>통수 2</translation>
    </message>
    <message>
        <source>Circle 3</source>
        <translation>통수 3</translation>
    </message>
    <message>
        <source>Circle 4</source>
        <translation>통수 4</translation>
    </message>
    <message>
        <source>Circle 5</source>
        <translation>통수 5</translation>
    </message>
    <message>
        <source>Circle 6</source>
        <translation>통수 6</translation>
    </message>
    <message>
        <source>Circle 7</source>
        <translation>통수 7</translation>
    </message>
    <message>
        <source>Circle 8</source>
        <translation>통수 8</translation>
    </message>
    <message>
        <source>Circle 9</source>
        <translation>통수 9</translation>
    </message>
    <message>
        <source>Bamboo 1</source>
        <translation>삭수 1</translation>
    </message>
    <message>
        <source>Bamboo 2</source>
        <translation>삭수 2</translation>
    </message>
    <message>
        <source>Bamboo 3</source>
        <translation>삭수 3</translation>
    </message>
    <message>
        <source>Bamboo 4</source>
        <translation>삭수 4</translation>
    </message>
    <message>
        <source>Bamboo 5</source>
        <translation>삭수 5</translation>
    </message>
    <message>
        <source>Bamboo 6</source>
        <translation>삭수 6</translation>
    </message>
    <message>
        <source>Bamboo 7</source>
        <translation>삭수 7</translation>
    </message>
    <message>
        <source>Bamboo 8</source>
        <translation>삭수 8</translation>
    </message>
    <message>
        <source>Bamboo 9</source>
        <translation>삭수 9</translation>
    </message>
    <message>
        <source>Season Winter</source>
        <translation>계절 겨울</translation>
    </message>
    <message>
        <source>Season Autumn</source>
        <translation>계절 가을</translation>
    </message>
    <message>
        <source>Season Spring</source>
        <translation>계절 봄</translation>
    </message>
    <message>
        <source>Season Summer</source>
        <translation>계절 여름</translation>
    </message>
    <message>
        <source>Wind North</source>
        <translation>바람 북</translation>
    </message>
    <message>
        <source>Wind South</source>
        <translation>바람 남</translation>
    </message>
    <message>
        <source>Wind East</source>
        <translation>바람 동</translation>
    </message>
    <message>
        <source>Wind West</source>
        <translation>바람 서</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>빈 패</translation>
    </message>
    <message>
        <source>Dragon Green</source>
        <translation>삼원 녹색</translation>
    </message>
    <message>
        <source>Dragon Red</source>
        <translation>삼원 빨강</translation>
    </message>
    <message>
        <source>Dragon White</source>
        <translation>삼원 흰색</translation>
    </message>
    <message>
        <source>Flower Bamboo</source>
        <translation>꽃 대나무</translation>
    </message>
    <message>
        <source>Flower Orchid</source>
        <translation>꽃 난초</translation>
    </message>
    <message>
        <source>Flower Plum</source>
        <translation>꽃 매화</translation>
    </message>
    <message>
        <source>Flower Chrysanthemum</source>
        <translation>꽃 국화</translation>
    </message>
    <message>
        <source>Felt</source>
        <translation>펠트</translation>
    </message>
    <message>
        <source>Tile %1</source>
        <translation>패 %1</translation>
    </message>
</context>
</TS>
