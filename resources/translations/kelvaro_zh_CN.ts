<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Alert</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Paused — press P to go on</source>
        <translation>已暂停 — 按 P 继续</translation>
    </message>
</context>
<context>
    <name>BoardAccessibility</name>
    <message>
        <source>row %1, column %2</source>
        <translation>第 %1 行，第 %2 列</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>第 %1 列</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>第 %1 行</translation>
    </message>
    <message>
        <source>empty, %1</source>
        <translation>空，%1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>棋盘</translation>
    </message>
    <message>
        <source>Board, %1 by %2, %3 tiles left</source>
        <translation>棋盘，%1 × %2，剩余 %3 张牌</translation>
    </message>
    <message>
        <source>The arrow keys move the frame from cell to cell, Home and End to the ends of the row, Page Up and Page Down to the ends of the column. Space or Return chooses the framed tile; a second tile of the same kind removes both when a line of at most three straight segments through empty cells joins them, round the edge of the board too. Shift+Space highlights every tile of the framed kind. Ctrl+H shows a hint, Ctrl+Z takes the last move back.</source>
        <translation>方向键让方框在格子间移动，Home 和 End 移到行的两端，Page Up 和 Page Down 移到列的两端。空格或回车选中方框里的牌；再选一张同类的牌，若有一条经过空格、最多三段直线的连线能把两张牌连起来（也可以绕过棋盘边缘），两张牌就一起消去。Shift+空格高亮方框里这一类的所有牌。Ctrl+H 显示提示，Ctrl+Z 撤销上一步。</translation>
    </message>
    <message>
        <source>highlighted</source>
        <translation>已高亮</translation>
    </message>
    <message>
        <source>%1 chosen</source>
        <translation>已选中 %1</translation>
    </message>
    <message>
        <source>%1 no longer chosen</source>
        <translation>已取消选中 %1</translation>
    </message>
    <message>
        <source>%1 and %2 do not match</source>
        <translation>%1 和 %2 不相配</translation>
    </message>
    <message>
        <source>%1 and %2: no line joins them</source>
        <translation>%1 和 %2：没有连线能连起它们</translation>
    </message>
    <message>
        <source>%1 and %2 removed, the board is clear</source>
        <translation>已消去 %1 和 %2，棋盘已清空</translation>
    </message>
    <message>
        <source>%1 and %2 removed, %3 tiles left</source>
        <translation>已消去 %1 和 %2，剩余 %3 张牌</translation>
    </message>
    <message>
        <source>Hint: %1 at %2 and %3</source>
        <translation>提示：%1，位于 %2 和 %3</translation>
    </message>
    <message>
        <source>Hint: no pair can be removed</source>
        <translation>提示：没有可以消去的牌对</translation>
    </message>
    <message>
        <source>%1 highlighted, %2 tiles</source>
        <translation>已高亮 %1，共 %2 张</translation>
    </message>
    <message>
        <source>hidden, %1</source>
        <translation>已隐藏，%1</translation>
    </message>
    <message>
        <source>Board, %1 by %2, paused</source>
        <translation>棋盘，%1 × %2，已暂停</translation>
    </message>
    <message>
        <source>The game goes on</source>
        <translation>游戏继续</translation>
    </message>
    <message>
        <source>Taken back: %1 and %2, %3 tiles left</source>
        <translation>已撤销：%1 和 %2，剩余 %3 张牌</translation>
    </message>
    <message>
        <source>Made again: %1 and %2 removed, %3 tiles left</source>
        <translation>已重做：已消去 %1 和 %2，剩余 %3 张牌</translation>
    </message>
    <message>
        <source>New game, %1 by %2, %3 tiles</source>
        <translation>新游戏，%1 × %2，%3 张牌</translation>
    </message>
</context>
<context>
    <name>FameWnd</name>
    <message>
        <source>Rank</source>
        <translation>名次</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>得分</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>用时</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>玩家</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Kelva-Fame</source>
        <translation>Kelva 排行榜</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>there is no folder for the settings</source>
        <translation>没有存放设置的文件夹</translation>
    </message>
    <message>
        <source>you may not write to the settings file or its folder</source>
        <translation>你没有写入设置文件或其所在文件夹的权限</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>磁盘是只读的</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>something other than a file is in the settings file&apos;s place</source>
        <translation>设置文件的位置上是别的东西，而不是文件</translation>
    </message>
    <message>
        <source>the settings file there cannot be read, so it was left as it is</source>
        <translation>现有的设置文件无法读取，因此保持原样未作改动</translation>
    </message>
    <message>
        <source>the settings file would be too large</source>
        <translation>设置文件会变得过大</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>磁盘报告了一个错误</translation>
    </message>
    <message>
        <source>The hall of fame could not be saved: %1.</source>
        <translation>无法保存排行榜：%1。</translation>
    </message>
    <message>
        <source>The hall of fame could not be saved in %1: %2.</source>
        <translation>无法将排行榜保存到 %1：%2。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>no entry</source>
        <translation>无记录</translation>
    </message>
    <message>
        <source>Hall of fame</source>
        <translation>排行榜</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>你的名字</translation>
    </message>
    <message>
        <source>Your result is number %1 of the hall of fame. Type your name, then press Return.</source>
        <translation>你的成绩在排行榜排第 %1 名。请输入你的名字，然后按回车。</translation>
    </message>
    <message>
        <source>Reset the hall of fame</source>
        <translation>重置排行榜</translation>
    </message>
    <message>
        <source>Clear all ten entries of the hall of fame?</source>
        <translation>要清除排行榜的全部十条记录吗？</translation>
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
        <translation>很快(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>快(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>中等(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>慢(&amp;S)</translation>
    </message>
    <message>
        <source>V&amp;ery slow</source>
        <translation>很慢(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>简单(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>困难(&amp;H)</translation>
    </message>
</context>
<context>
    <name>TAboutWindow</name>
    <message>
        <source>About</source>
        <translation>关于 Kelvaro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Made by the Kelvaro developers</source>
        <translation>由 Kelvaro 开发者制作</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>%1 licence</source>
        <extracomment>%1 is the licence&apos;s name, such as MIT.</extracomment>
        <translation>%1 许可证</translation>
    </message>
    <message>
        <source>Opens in the web browser</source>
        <translation>在网页浏览器中打开</translation>
    </message>
    <message>
        <source>About Kelvaro</source>
        <translation>关于 Kelvaro</translation>
    </message>
    <message>
        <source>The Kelvaro icon</source>
        <translation>Kelvaro 图标</translation>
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
        <translation>Kelvaro 是一款与麻将牌相似的游戏。游戏的目标是把棋盘上的牌全部消除。每次只能消除两张相同的牌。
两张牌只有在能用不超过三条线段连起来时才能消除。线段只能横向或纵向，不能斜着走。你不必自己画线，游戏会替你画好。只要在棋盘上选中两张相同的牌即可。
如果它们能用不超过三条线段连起来，连线就会画出来，两张牌随即消除。
别忘了，连线可以经过棋盘外围的空白边缘。

如果卡住了，可以用“提示”功能找出两张可以消除的牌。当已经无路可走、棋盘上却还剩下牌时，游戏结束。
如果使用了撤销、提示或重做，这局游戏将不计分。</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>游戏(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Get &amp;hint</source>
        <translation>提示(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>新游戏(&amp;N)</translation>
    </message>
    <message>
        <source>Res&amp;tart game</source>
        <translation>重新开始本局(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Is game solvable?</source>
        <translation>检查是否有解(&amp;I)</translation>
    </message>
    <message>
        <source>Hall of &amp;Fame</source>
        <translation>排行榜(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>棋盘大小(&amp;S)</translation>
    </message>
    <message>
        <source>S&amp;peed</source>
        <translation>速度(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>难度(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>游戏规则(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于 Kelvaro(&amp;A)</translation>
    </message>
    <message>
        <source>Cheat mode</source>
        <translation>作弊模式</translation>
    </message>
    <message>
        <source>This game is solveable</source>
        <translation>这局游戏有解</translation>
    </message>
    <message>
        <source>This game is NOT solveable</source>
        <translation>这局游戏无解</translation>
    </message>
    <message>
        <source>The search gave up before it could tell whether this game is solveable</source>
        <translation>搜索在确定这局游戏是否有解之前就放弃了</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>游戏规则</translation>
    </message>
    <message>
        <source>Your time: %1:%2:%3</source>
        <translation>用时：%1:%2:%3</translation>
    </message>
    <message>
        <source>End of game</source>
        <translation>游戏结束</translation>
    </message>
    <message>
        <source>No more moves possible!</source>
        <translation>已经没有可以消除的牌了！</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>暂停(&amp;P)</translation>
    </message>
    <message>
        <source>Your time</source>
        <translation>用时</translation>
    </message>
    <message>
        <source>Cheat mode: this game scores 0</source>
        <translation>作弊模式：本局得 0 分</translation>
    </message>
</context>
<context>
    <name>TileKind</name>
    <message>
        <source>Character 1</source>
        <translation>万子 1</translation>
    </message>
    <message>
        <source>Character 2</source>
        <translation>万子 2</translation>
    </message>
    <message>
        <source>Character 3</source>
        <translation>万子 3</translation>
    </message>
    <message>
        <source>Character 4</source>
        <translation>万子 4</translation>
    </message>
    <message>
        <source>Character 5</source>
        <translation>万子 5</translation>
    </message>
    <message>
        <source>Character 6</source>
        <translation>万子 6</translation>
    </message>
    <message>
        <source>Character 7</source>
        <translation>万子 7</translation>
    </message>
    <message>
        <source>Character 8</source>
        <translation>万子 8</translation>
    </message>
    <message>
        <source>Character 9</source>
        <translation>万子 9</translation>
    </message>
    <message>
        <source>Circle 1</source>
        <translation>筒子 1</translation>
    </message>
    <message>
        <source>Circle 2</source>
        <translation>筒子 2</translation>
    </message>
    <message>
        <source>Circle 3</source>
        <translation>筒子 3</translation>
    </message>
    <message>
        <source>Circle 4</source>
        <translation>筒子 4</translation>
    </message>
    <message>
        <source>Circle 5</source>
        <translation>筒子 5</translation>
    </message>
    <message>
        <source>Circle 6</source>
        <translation>筒子 6</translation>
    </message>
    <message>
        <source>Circle 7</source>
        <translation>筒子 7</translation>
    </message>
    <message>
        <source>Circle 8</source>
        <translation>筒子 8</translation>
    </message>
    <message>
        <source>Circle 9</source>
        <translation>筒子 9</translation>
    </message>
    <message>
        <source>Bamboo 1</source>
        <translation>条子 1</translation>
    </message>
    <message>
        <source>Bamboo 2</source>
        <translation>条子 2</translation>
    </message>
    <message>
        <source>Bamboo 3</source>
        <translation>条子 3</translation>
    </message>
    <message>
        <source>Bamboo 4</source>
        <translation>条子 4</translation>
    </message>
    <message>
        <source>Bamboo 5</source>
        <translation>条子 5</translation>
    </message>
    <message>
        <source>Bamboo 6</source>
        <translation>条子 6</translation>
    </message>
    <message>
        <source>Bamboo 7</source>
        <translation>条子 7</translation>
    </message>
    <message>
        <source>Bamboo 8</source>
        <translation>条子 8</translation>
    </message>
    <message>
        <source>Bamboo 9</source>
        <translation>条子 9</translation>
    </message>
    <message>
        <source>Season Winter</source>
        <translation>季节 冬</translation>
    </message>
    <message>
        <source>Season Autumn</source>
        <translation>季节 秋</translation>
    </message>
    <message>
        <source>Season Spring</source>
        <translation>季节 春</translation>
    </message>
    <message>
        <source>Season Summer</source>
        <translation>季节 夏</translation>
    </message>
    <message>
        <source>Wind North</source>
        <translation>风 北</translation>
    </message>
    <message>
        <source>Wind South</source>
        <translation>风 南</translation>
    </message>
    <message>
        <source>Wind East</source>
        <translation>风 东</translation>
    </message>
    <message>
        <source>Wind West</source>
        <translation>风 西</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>空白</translation>
    </message>
    <message>
        <source>Dragon Green</source>
        <translation>箭牌 绿发</translation>
    </message>
    <message>
        <source>Dragon Red</source>
        <translation>箭牌 红中</translation>
    </message>
    <message>
        <source>Dragon White</source>
        <translation>箭牌 白板</translation>
    </message>
    <message>
        <source>Flower Bamboo</source>
        <translation>花 竹</translation>
    </message>
    <message>
        <source>Flower Orchid</source>
        <translation>花 兰</translation>
    </message>
    <message>
        <source>Flower Plum</source>
        <translation>花 梅</translation>
    </message>
    <message>
        <source>Flower Chrysanthemum</source>
        <translation>花 菊</translation>
    </message>
    <message>
        <source>Felt</source>
        <translation>毡面</translation>
    </message>
    <message>
        <source>Tile %1</source>
        <translation>牌 %1</translation>
    </message>
</context>
</TS>
