<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>Alert</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Paused — press P to go on</source>
        <translation>Duraklatıldı — devam etmek için P&apos;ye basın</translation>
    </message>
</context>
<context>
    <name>BoardAccessibility</name>
    <message>
        <source>row %1, column %2</source>
        <translation>satır %1, sütun %2</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>sütun %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>satır %1</translation>
    </message>
    <message>
        <source>empty, %1</source>
        <translation>boş, %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tahta</translation>
    </message>
    <message>
        <source>Board, %1 by %2, %3 tiles left</source>
        <translation>Tahta, %1 x %2, kalan taş: %3</translation>
    </message>
    <message>
        <source>The arrow keys move the frame from cell to cell, Home and End to the ends of the row, Page Up and Page Down to the ends of the column. Space or Return chooses the framed tile; a second tile of the same kind removes both when a line of at most three straight segments through empty cells joins them, round the edge of the board too. Shift+Space highlights every tile of the framed kind. Ctrl+H shows a hint, Ctrl+Z takes the last move back.</source>
        <translation>Ok tuşları çerçeveyi kareden kareye taşır, Home ve End satırın uçlarına, Page Up ve Page Down sütunun uçlarına götürür. Boşluk veya Enter çerçevedeki taşı seçer; aynı türden ikinci bir taş, boş karelerden geçen en çok üç düz parçalık bir çizgi ikisini birleştiriyorsa, tahtanın kenarının çevresinden de olsa, ikisini de kaldırır. Shift+Boşluk çerçevedeki türün bütün taşlarını vurgular. Ctrl+H bir ipucu gösterir, Ctrl+Z son hamleyi geri alır.</translation>
    </message>
    <message>
        <source>highlighted</source>
        <translation>vurgulu</translation>
    </message>
    <message>
        <source>%1 chosen</source>
        <translation>%1 seçildi</translation>
    </message>
    <message>
        <source>%1 no longer chosen</source>
        <translation>%1 artık seçili değil</translation>
    </message>
    <message>
        <source>%1 and %2 do not match</source>
        <translation>%1 ile %2 eşleşmiyor</translation>
    </message>
    <message>
        <source>%1 and %2: no line joins them</source>
        <translation>%1 ile %2: onları birleştiren çizgi yok</translation>
    </message>
    <message>
        <source>%1 and %2 removed, the board is clear</source>
        <translation>%1 ile %2 kaldırıldı, tahta boş</translation>
    </message>
    <message>
        <source>%1 and %2 removed, %3 tiles left</source>
        <translation>%1 ile %2 kaldırıldı, kalan taş: %3</translation>
    </message>
    <message>
        <source>Hint: %1 at %2 and %3</source>
        <translation>İpucu: %1, %2 ve %3</translation>
    </message>
    <message>
        <source>Hint: no pair can be removed</source>
        <translation>İpucu: kaldırılabilecek çift yok</translation>
    </message>
    <message>
        <source>%1 highlighted, %2 tiles</source>
        <translation>%1 vurgulandı, taş sayısı: %2</translation>
    </message>
    <message>
        <source>hidden, %1</source>
        <translation>gizli, %1</translation>
    </message>
    <message>
        <source>Board, %1 by %2, paused</source>
        <translation>Tahta, %1 x %2, duraklatıldı</translation>
    </message>
    <message>
        <source>The game goes on</source>
        <translation>Oyun devam ediyor</translation>
    </message>
    <message>
        <source>Taken back: %1 and %2, %3 tiles left</source>
        <translation>Geri alındı: %1 ile %2, kalan taş: %3</translation>
    </message>
    <message>
        <source>Made again: %1 and %2 removed, %3 tiles left</source>
        <translation>Yinelendi: %1 ile %2 kaldırıldı, kalan taş: %3</translation>
    </message>
    <message>
        <source>New game, %1 by %2, %3 tiles</source>
        <translation>Yeni oyun, %1 x %2, %3 taş</translation>
    </message>
</context>
<context>
    <name>FameWnd</name>
    <message>
        <source>Rank</source>
        <translation>Sıra</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puan</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Süre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Oyuncu</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Kelva-Fame</source>
        <translation>Kelva Onur Listesi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>there is no folder for the settings</source>
        <translation>ayarlar için bir klasör yok</translation>
    </message>
    <message>
        <source>you may not write to the settings file or its folder</source>
        <translation>ayar dosyasına ya da klasörüne yazma izniniz yok</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>disk salt okunur</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>disk dolu</translation>
    </message>
    <message>
        <source>something other than a file is in the settings file&apos;s place</source>
        <translation>ayar dosyasının yerinde dosya olmayan bir şey var</translation>
    </message>
    <message>
        <source>the settings file there cannot be read, so it was left as it is</source>
        <translation>mevcut ayar dosyası okunamıyor, bu yüzden olduğu gibi bırakıldı</translation>
    </message>
    <message>
        <source>the settings file would be too large</source>
        <translation>ayar dosyası çok büyük olurdu</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>disk bir hata bildirdi</translation>
    </message>
    <message>
        <source>The hall of fame could not be saved: %1.</source>
        <translation>Onur listesi kaydedilemedi: %1.</translation>
    </message>
    <message>
        <source>The hall of fame could not be saved in %1: %2.</source>
        <translation>Onur listesi %1 konumuna kaydedilemedi: %2.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>no entry</source>
        <translation>kayıt yok</translation>
    </message>
    <message>
        <source>Hall of fame</source>
        <translation>Onur listesi</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Adınız</translation>
    </message>
    <message>
        <source>Your result is number %1 of the hall of fame. Type your name, then press Return.</source>
        <translation>Sonucunuz onur listesinde %1. sırada. Adınızı yazıp Enter&apos;a basın.</translation>
    </message>
    <message>
        <source>Reset the hall of fame</source>
        <translation>Onur listesini sıfırla</translation>
    </message>
    <message>
        <source>Clear all ten entries of the hall of fame?</source>
        <translation>Onur listesindeki on kaydın hepsi silinsin mi?</translation>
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
        <translation>Ç&amp;ok hızlı</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Hızlı</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>O&amp;rta</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Yavaş</translation>
    </message>
    <message>
        <source>V&amp;ery slow</source>
        <translation>Çok y&amp;avaş</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Kolay</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Zor</translation>
    </message>
</context>
<context>
    <name>TAboutWindow</name>
    <message>
        <source>About</source>
        <translation>Kelvaro Hakkında</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Made by the Kelvaro developers</source>
        <translation>Kelvaro geliştiricileri tarafından yapıldı</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Sürüm %1</translation>
    </message>
    <message>
        <source>%1 licence</source>
        <extracomment>%1 is the licence&apos;s name, such as MIT.</extracomment>
        <translation>%1 lisansı</translation>
    </message>
    <message>
        <source>Opens in the web browser</source>
        <translation>Web tarayıcısında açılır</translation>
    </message>
    <message>
        <source>About Kelvaro</source>
        <translation>Kelvaro hakkında</translation>
    </message>
    <message>
        <source>The Kelvaro icon</source>
        <translation>Kelvaro simgesi</translation>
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
        <translation>Kelvaro, Mahjong&apos;a benzer. Oyunun amacı tahtadaki bütün taşları kaldırmaktır. Her seferinde yalnızca iki eş taş kaldırılabilir.
İki taş ancak en fazla üç parçadan oluşan bir çizgiyle birleştirilebiliyorsa kaldırılabilir. Parçalar yatay ya da dikeydir, asla çapraz değildir. Çizgiyi kendiniz çizmeniz gerekmez, oyun bunu sizin yerinize yapar. Tahtada iki eş taşı işaretlemeniz yeterlidir.
Taşlar en fazla üç parçayla birleştirilebiliyorsa çizgi çizilir ve taşlar kaldırılır.
Çizginin, tahtanın çevresindeki boş kenardan geçebileceğini unutmayın.

Takılırsanız İpucu özelliği kaldırılabilecek iki taşı gösterir. Yapılacak hamle kalmadığında tahtada hâlâ taş varsa oyun biter.
Geri al, İpucu ya da Yinele özelliklerini kullanırsanız oyundan puan alamazsınız.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Çı&amp;kış</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Oyun</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Geri al</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Yinele</translation>
    </message>
    <message>
        <source>Get &amp;hint</source>
        <translation>İ&amp;pucu</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>Yeni &amp;oyun</translation>
    </message>
    <message>
        <source>Res&amp;tart game</source>
        <translation>Oyunu &amp;baştan başlat</translation>
    </message>
    <message>
        <source>&amp;Is game solvable?</source>
        <translation>Çözümü &amp;var mı?</translation>
    </message>
    <message>
        <source>Hall of &amp;Fame</source>
        <translation>Onur &amp;listesi</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Seçenekler</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Boyut</translation>
    </message>
    <message>
        <source>S&amp;peed</source>
        <translation>&amp;Hız</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Zorluk</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Kurallar</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Kelvaro &amp;hakkında</translation>
    </message>
    <message>
        <source>Cheat mode</source>
        <translation>Hile modu</translation>
    </message>
    <message>
        <source>This game is solveable</source>
        <translation>Bu oyunun çözümü var</translation>
    </message>
    <message>
        <source>This game is NOT solveable</source>
        <translation>Bu oyunun çözümü YOK</translation>
    </message>
    <message>
        <source>The search gave up before it could tell whether this game is solveable</source>
        <translation>Arama, bu oyunun çözümü olup olmadığını anlayamadan vazgeçti</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Oyun kuralları</translation>
    </message>
    <message>
        <source>Your time: %1:%2:%3</source>
        <translation>Süreniz: %1:%2:%3</translation>
    </message>
    <message>
        <source>End of game</source>
        <translation>Oyun bitti</translation>
    </message>
    <message>
        <source>No more moves possible!</source>
        <translation>Yapılacak hamle kalmadı!</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Duraklat</translation>
    </message>
    <message>
        <source>Your time</source>
        <translation>Süreniz</translation>
    </message>
    <message>
        <source>Cheat mode: this game scores 0</source>
        <translation>Hile modu: bu oyun 0 puan getirir</translation>
    </message>
</context>
<context>
    <name>TileKind</name>
    <message>
        <source>Character 1</source>
        <translation>Karakter 1</translation>
    </message>
    <message>
        <source>Character 2</source>
        <translation>Karakter 2</translation>
    </message>
    <message>
        <source>Character 3</source>
        <translation>Karakter 3</translation>
    </message>
    <message>
        <source>Character 4</source>
        <translation>Karakter 4</translation>
    </message>
    <message>
        <source>Character 5</source>
        <translation>Karakter 5</translation>
    </message>
    <message>
        <source>Character 6</source>
        <translation>Karakter 6</translation>
    </message>
    <message>
        <source>Character 7</source>
        <translation>Karakter 7</translation>
    </message>
    <message>
        <source>Character 8</source>
        <translation>Karakter 8</translation>
    </message>
    <message>
        <source>Character 9</source>
        <translation>Karakter 9</translation>
    </message>
    <message>
        <source>Circle 1</source>
        <translation>Daire 1</translation>
    </message>
    <message>
        <source>Circle 2</source>
        <translation>Daire 2</translation>
    </message>
    <message>
        <source>Circle 3</source>
        <translation>Daire 3</translation>
    </message>
    <message>
        <source>Circle 4</source>
        <translation>Daire 4</translation>
    </message>
    <message>
        <source>Circle 5</source>
        <translation>Daire 5</translation>
    </message>
    <message>
        <source>Circle 6</source>
        <translation>Daire 6</translation>
    </message>
    <message>
        <source>Circle 7</source>
        <translation>Daire 7</translation>
    </message>
    <message>
        <source>Circle 8</source>
        <translation>Daire 8</translation>
    </message>
    <message>
        <source>Circle 9</source>
        <translation>Daire 9</translation>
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
        <translation>Mevsim Kış</translation>
    </message>
    <message>
        <source>Season Autumn</source>
        <translation>Mevsim Sonbahar</translation>
    </message>
    <message>
        <source>Season Spring</source>
        <translation>Mevsim İlkbahar</translation>
    </message>
    <message>
        <source>Season Summer</source>
        <translation>Mevsim Yaz</translation>
    </message>
    <message>
        <source>Wind North</source>
        <translation>Rüzgâr Kuzey</translation>
    </message>
    <message>
        <source>Wind South</source>
        <translation>Rüzgâr Güney</translation>
    </message>
    <message>
        <source>Wind East</source>
        <translation>Rüzgâr Doğu</translation>
    </message>
    <message>
        <source>Wind West</source>
        <translation>Rüzgâr Batı</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Boş</translation>
    </message>
    <message>
        <source>Dragon Green</source>
        <translation>Ejderha Yeşil</translation>
    </message>
    <message>
        <source>Dragon Red</source>
        <translation>Ejderha Kırmızı</translation>
    </message>
    <message>
        <source>Dragon White</source>
        <translation>Ejderha Beyaz</translation>
    </message>
    <message>
        <source>Flower Bamboo</source>
        <translation>Çiçek Bambu</translation>
    </message>
    <message>
        <source>Flower Orchid</source>
        <translation>Çiçek Orkide</translation>
    </message>
    <message>
        <source>Flower Plum</source>
        <translation>Çiçek Erik</translation>
    </message>
    <message>
        <source>Flower Chrysanthemum</source>
        <translation>Çiçek Kasımpatı</translation>
    </message>
    <message>
        <source>Felt</source>
        <translation>Keçe</translation>
    </message>
    <message>
        <source>Tile %1</source>
        <translation>Taş %1</translation>
    </message>
</context>
</TS>
