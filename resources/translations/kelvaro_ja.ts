<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Alert</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Paused — press P to go on</source>
        <translation>一時停止中 — P キーで再開</translation>
    </message>
</context>
<context>
    <name>BoardAccessibility</name>
    <message>
        <source>row %1, column %2</source>
        <translation>%1 行 %2 列</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>%1 列</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>%1 行</translation>
    </message>
    <message>
        <source>empty, %1</source>
        <translation>空き、%1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>盤</translation>
    </message>
    <message>
        <source>Board, %1 by %2, %3 tiles left</source>
        <translation>盤、%1 × %2、残り %3 枚</translation>
    </message>
    <message>
        <source>The arrow keys move the frame from cell to cell, Home and End to the ends of the row, Page Up and Page Down to the ends of the column. Space or Return chooses the framed tile; a second tile of the same kind removes both when a line of at most three straight segments through empty cells joins them, round the edge of the board too. Shift+Space highlights every tile of the framed kind. Ctrl+H shows a hint, Ctrl+Z takes the last move back.</source>
        <translation>矢印キーで枠をマスからマスへ動かします。Home と End で行の端へ、Page Up と Page Down で列の端へ移ります。Space か Return で枠の中の牌を選びます。同じ種類の二枚目を選ぶと、空きマスを通る三本以下のまっすぐな線（盤の外周を回ってもかまいません）でつながるとき、二枚とも取れます。Shift+Space で枠の中の種類の牌をすべて強調します。Ctrl+H でヒントを表示し、Ctrl+Z で最後の手を戻します。</translation>
    </message>
    <message>
        <source>highlighted</source>
        <translation>強調表示</translation>
    </message>
    <message>
        <source>%1 chosen</source>
        <translation>%1 を選びました</translation>
    </message>
    <message>
        <source>%1 no longer chosen</source>
        <translation>%1 の選択をやめました</translation>
    </message>
    <message>
        <source>%1 and %2 do not match</source>
        <translation>%1 と %2 は一致しません</translation>
    </message>
    <message>
        <source>%1 and %2: no line joins them</source>
        <translation>%1 と %2: つなぐ線がありません</translation>
    </message>
    <message>
        <source>%1 and %2 removed, the board is clear</source>
        <translation>%1 と %2 を取りました。盤は空です</translation>
    </message>
    <message>
        <source>%1 and %2 removed, %3 tiles left</source>
        <translation>%1 と %2 を取りました。残り %3 枚</translation>
    </message>
    <message>
        <source>Hint: %1 at %2 and %3</source>
        <translation>ヒント: %1、%2 と %3</translation>
    </message>
    <message>
        <source>Hint: no pair can be removed</source>
        <translation>ヒント: 取れる組がありません</translation>
    </message>
    <message>
        <source>%1 highlighted, %2 tiles</source>
        <translation>%1 を強調表示、%2 枚</translation>
    </message>
    <message>
        <source>hidden, %1</source>
        <translation>非表示、%1</translation>
    </message>
    <message>
        <source>Board, %1 by %2, paused</source>
        <translation>盤、%1 × %2、一時停止中</translation>
    </message>
    <message>
        <source>The game goes on</source>
        <translation>ゲームを再開しました</translation>
    </message>
    <message>
        <source>Taken back: %1 and %2, %3 tiles left</source>
        <translation>取り消し: %1 と %2、残り %3 枚</translation>
    </message>
    <message>
        <source>Made again: %1 and %2 removed, %3 tiles left</source>
        <translation>やり直し: %1 と %2 を取りました、残り %3 枚</translation>
    </message>
    <message>
        <source>New game, %1 by %2, %3 tiles</source>
        <translation>新しいゲーム、%1 × %2、%3 枚</translation>
    </message>
</context>
<context>
    <name>FameWnd</name>
    <message>
        <source>Rank</source>
        <translation>順位</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>スコア</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>タイム</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>プレイヤー</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Kelva-Fame</source>
        <translation>Kelva ハイスコア</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>there is no folder for the settings</source>
        <translation>設定用のフォルダーがありません</translation>
    </message>
    <message>
        <source>you may not write to the settings file or its folder</source>
        <translation>設定ファイルまたはそのフォルダーに書き込む権限がありません</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>ディスクが読み取り専用です</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>something other than a file is in the settings file&apos;s place</source>
        <translation>設定ファイルの場所にファイル以外のものがあります</translation>
    </message>
    <message>
        <source>the settings file there cannot be read, so it was left as it is</source>
        <translation>既存の設定ファイルを読み込めないため、そのままにしてあります</translation>
    </message>
    <message>
        <source>the settings file would be too large</source>
        <translation>設定ファイルが大きくなりすぎます</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>ディスクがエラーを報告しました</translation>
    </message>
    <message>
        <source>The hall of fame could not be saved: %1.</source>
        <translation>ハイスコアを保存できませんでした。%1。</translation>
    </message>
    <message>
        <source>The hall of fame could not be saved in %1: %2.</source>
        <translation>ハイスコアを %1 に保存できませんでした。%2。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>no entry</source>
        <translation>記録なし</translation>
    </message>
    <message>
        <source>Hall of fame</source>
        <translation>ハイスコア</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>あなたの名前</translation>
    </message>
    <message>
        <source>Your result is number %1 of the hall of fame. Type your name, then press Return.</source>
        <translation>あなたの成績はハイスコアの %1 位です。名前を入力して Return を押してください。</translation>
    </message>
    <message>
        <source>Reset the hall of fame</source>
        <translation>ハイスコアをリセット</translation>
    </message>
    <message>
        <source>Clear all ten entries of the hall of fame?</source>
        <translation>ハイスコアの十件の記録をすべて消しますか?</translation>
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
        <translation>とても速い(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>速い(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>普通(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>遅い(&amp;S)</translation>
    </message>
    <message>
        <source>V&amp;ery slow</source>
        <translation>とても遅い(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>やさしい(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>難しい(&amp;H)</translation>
    </message>
</context>
<context>
    <name>TAboutWindow</name>
    <message>
        <source>About</source>
        <translation>Kelvaro について</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Made by the Kelvaro developers</source>
        <translation>制作: Kelvaro 開発者一同</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>%1 licence</source>
        <extracomment>%1 is the licence&apos;s name, such as MIT.</extracomment>
        <translation>%1 ライセンス</translation>
    </message>
    <message>
        <source>Opens in the web browser</source>
        <translation>ウェブブラウザーで開きます</translation>
    </message>
    <message>
        <source>About Kelvaro</source>
        <translation>Kelvaro について</translation>
    </message>
    <message>
        <source>The Kelvaro icon</source>
        <translation>Kelvaro のアイコン</translation>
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
        <translation>Kelvaro は麻雀牌を使ったパズルに似たゲームです。盤上の牌をすべて取り除くのが目的です。牌は同じ絵柄のものを2枚ずつ取り除きます。
2枚の牌は、3本以内の線で結べるときだけ取り除けます。線は縦か横にだけ引け、斜めには引けません。線を自分で引く必要はなく、ゲームが代わりに引いてくれます。盤上の同じ牌を2枚選ぶだけです。
3本以内の線で結べれば、線が表示されて牌が取り除かれます。
線は盤の外側の何もない縁を通ってもかまいません。

行き詰まったときは、ヒント機能で取り除ける2枚の牌がわかります。動かせる手がなくなり、盤上に牌が残っているとゲームオーバーです。
元に戻す、ヒント、やり直しを使うと、そのゲームは得点になりません。</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>ゲーム(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>Get &amp;hint</source>
        <translation>ヒント(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>新しいゲーム(&amp;N)</translation>
    </message>
    <message>
        <source>Res&amp;tart game</source>
        <translation>最初からやり直す(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Is game solvable?</source>
        <translation>解けるか調べる(&amp;I)</translation>
    </message>
    <message>
        <source>Hall of &amp;Fame</source>
        <translation>ハイスコア(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>サイズ(&amp;S)</translation>
    </message>
    <message>
        <source>S&amp;peed</source>
        <translation>速度(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>レベル(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>遊び方(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Kelvaro について(&amp;A)</translation>
    </message>
    <message>
        <source>Cheat mode</source>
        <translation>チートモード</translation>
    </message>
    <message>
        <source>This game is solveable</source>
        <translation>このゲームは解けます</translation>
    </message>
    <message>
        <source>This game is NOT solveable</source>
        <translation>このゲームは解けません</translation>
    </message>
    <message>
        <source>The search gave up before it could tell whether this game is solveable</source>
        <translation>このゲームが解けるかどうかを判定する前に探索を打ち切りました</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>遊び方</translation>
    </message>
    <message>
        <source>Your time: %1:%2:%3</source>
        <translation>プレイ時間: %1:%2:%3</translation>
    </message>
    <message>
        <source>End of game</source>
        <translation>ゲーム終了</translation>
    </message>
    <message>
        <source>No more moves possible!</source>
        <translation>もう取り除ける牌がありません！</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>一時停止(&amp;P)</translation>
    </message>
    <message>
        <source>Your time</source>
        <translation>プレイ時間</translation>
    </message>
    <message>
        <source>Cheat mode: this game scores 0</source>
        <translation>チートモード: このゲームは 0 点です</translation>
    </message>
</context>
<context>
    <name>TileKind</name>
    <message>
        <source>Character 1</source>
        <translation>萬子 1</translation>
    </message>
    <message>
        <source>Character 2</source>
        <translation>萬子 2</translation>
    </message>
    <message>
        <source>Character 3</source>
        <translation>萬子 3</translation>
    </message>
    <message>
        <source>Character 4</source>
        <translation>萬子 4</translation>
    </message>
    <message>
        <source>Character 5</source>
        <translation>萬子 5</translation>
    </message>
    <message>
        <source>Character 6</source>
        <translation>萬子 6</translation>
    </message>
    <message>
        <source>Character 7</source>
        <translation>萬子 7</translation>
    </message>
    <message>
        <source>Character 8</source>
        <translation>萬子 8</translation>
    </message>
    <message>
        <source>Character 9</source>
        <translation>萬子 9</translation>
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
        <translation>索子 1</translation>
    </message>
    <message>
        <source>Bamboo 2</source>
        <translation>索子 2</translation>
    </message>
    <message>
        <source>Bamboo 3</source>
        <translation>索子 3</translation>
    </message>
    <message>
        <source>Bamboo 4</source>
        <translation>索子 4</translation>
    </message>
    <message>
        <source>Bamboo 5</source>
        <translation>索子 5</translation>
    </message>
    <message>
        <source>Bamboo 6</source>
        <translation>索子 6</translation>
    </message>
    <message>
        <source>Bamboo 7</source>
        <translation>索子 7</translation>
    </message>
    <message>
        <source>Bamboo 8</source>
        <translation>索子 8</translation>
    </message>
    <message>
        <source>Bamboo 9</source>
        <translation>索子 9</translation>
    </message>
    <message>
        <source>Season Winter</source>
        <translation>季節 冬</translation>
    </message>
    <message>
        <source>Season Autumn</source>
        <translation>季節 秋</translation>
    </message>
    <message>
        <source>Season Spring</source>
        <translation>季節 春</translation>
    </message>
    <message>
        <source>Season Summer</source>
        <translation>季節 夏</translation>
    </message>
    <message>
        <source>Wind North</source>
        <translation>風 北</translation>
    </message>
    <message>
        <source>Wind South</source>
        <translation>風 南</translation>
    </message>
    <message>
        <source>Wind East</source>
        <translation>風 東</translation>
    </message>
    <message>
        <source>Wind West</source>
        <translation>風 西</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>無地</translation>
    </message>
    <message>
        <source>Dragon Green</source>
        <translation>三元 緑</translation>
    </message>
    <message>
        <source>Dragon Red</source>
        <translation>三元 赤</translation>
    </message>
    <message>
        <source>Dragon White</source>
        <translation>三元 白</translation>
    </message>
    <message>
        <source>Flower Bamboo</source>
        <translation>花 竹</translation>
    </message>
    <message>
        <source>Flower Orchid</source>
        <translation>花 蘭</translation>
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
        <translation>フェルト</translation>
    </message>
    <message>
        <source>Tile %1</source>
        <translation>牌 %1</translation>
    </message>
</context>
</TS>
