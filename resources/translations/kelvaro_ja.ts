<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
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
        <translation>一時停止中 — P キーで再開</translation>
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
</context>
</TS>
