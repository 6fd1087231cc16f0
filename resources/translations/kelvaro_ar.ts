<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Alert</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Paused — press P to go on</source>
        <translation>متوقف مؤقتًا — اضغط P للمتابعة</translation>
    </message>
</context>
<context>
    <name>BoardAccessibility</name>
    <message>
        <source>row %1, column %2</source>
        <translation>الصف %1، العمود %2</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>العمود %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>الصف %1</translation>
    </message>
    <message>
        <source>empty, %1</source>
        <translation>فارغة، %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>اللوحة</translation>
    </message>
    <message>
        <source>Board, %1 by %2, %3 tiles left</source>
        <translation>اللوحة، %1 في %2، بقي %3 من القطع</translation>
    </message>
    <message>
        <source>The arrow keys move the frame from cell to cell, Home and End to the ends of the row, Page Up and Page Down to the ends of the column. Space or Return chooses the framed tile; a second tile of the same kind removes both when a line of at most three straight segments through empty cells joins them, round the edge of the board too. Shift+Space highlights every tile of the framed kind. Ctrl+H shows a hint, Ctrl+Z takes the last move back.</source>
        <translation>تنقل مفاتيح الأسهم الإطار من خانة إلى خانة، وينقله Home وEnd إلى طرفي الصف، وPage Up وPage Down إلى طرفي العمود. يختار المسافة أو Return القطعة التي في الإطار؛ وتزيل قطعةٌ ثانية من النوع نفسه القطعتين إذا وصل بينهما خط من ثلاث قطع مستقيمة على الأكثر يمر بخانات فارغة، ولو دار حول حافة اللوحة. يبرز Shift مع المسافة كل قطع النوع الذي في الإطار. يعرض Ctrl+H تلميحًا، ويتراجع Ctrl+Z عن آخر نقلة.</translation>
    </message>
    <message>
        <source>highlighted</source>
        <translation>مُبرزة</translation>
    </message>
    <message>
        <source>%1 chosen</source>
        <translation>اختيرت %1</translation>
    </message>
    <message>
        <source>%1 no longer chosen</source>
        <translation>لم تعد %1 مختارة</translation>
    </message>
    <message>
        <source>%1 and %2 do not match</source>
        <translation>%1 و%2 لا تتطابقان</translation>
    </message>
    <message>
        <source>%1 and %2: no line joins them</source>
        <translation>%1 و%2: لا يصل بينهما خط</translation>
    </message>
    <message>
        <source>%1 and %2 removed, the board is clear</source>
        <translation>أزيلت %1 و%2، اللوحة فارغة</translation>
    </message>
    <message>
        <source>%1 and %2 removed, %3 tiles left</source>
        <translation>أزيلت %1 و%2، بقي %3 من القطع</translation>
    </message>
    <message>
        <source>Hint: %1 at %2 and %3</source>
        <translation>تلميح: %1 في %2 و%3</translation>
    </message>
    <message>
        <source>Hint: no pair can be removed</source>
        <translation>تلميح: لا يمكن إزالة أي زوج</translation>
    </message>
    <message>
        <source>%1 highlighted, %2 tiles</source>
        <translation>أُبرزت %1، %2 من القطع</translation>
    </message>
    <message>
        <source>hidden, %1</source>
        <translation>مخفية، %1</translation>
    </message>
    <message>
        <source>Board, %1 by %2, paused</source>
        <translation>اللوحة، %1 في %2، متوقفة مؤقتًا</translation>
    </message>
    <message>
        <source>The game goes on</source>
        <translation>تستمر اللعبة</translation>
    </message>
    <message>
        <source>Taken back: %1 and %2, %3 tiles left</source>
        <translation>تراجع: %1 و%2، بقي %3 من القطع</translation>
    </message>
    <message>
        <source>Made again: %1 and %2 removed, %3 tiles left</source>
        <translation>إعادة: أزيلت %1 و%2، بقي %3 من القطع</translation>
    </message>
    <message>
        <source>New game, %1 by %2, %3 tiles</source>
        <translation>لعبة جديدة، %1 في %2، %3 من القطع</translation>
    </message>
</context>
<context>
    <name>FameWnd</name>
    <message>
        <source>Rank</source>
        <translation>المركز</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>النقاط</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>الوقت</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>اللاعب</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Kelva-Fame</source>
        <translation>قاعة مشاهير Kelva</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>there is no folder for the settings</source>
        <translation>لا يوجد مجلد للإعدادات</translation>
    </message>
    <message>
        <source>you may not write to the settings file or its folder</source>
        <translation>ليس لديك إذن بالكتابة في ملف الإعدادات أو في مجلده</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>القرص للقراءة فقط</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>القرص ممتلئ</translation>
    </message>
    <message>
        <source>something other than a file is in the settings file&apos;s place</source>
        <translation>يوجد في مكان ملف الإعدادات شيء آخر غير ملف</translation>
    </message>
    <message>
        <source>the settings file there cannot be read, so it was left as it is</source>
        <translation>تعذّرت قراءة ملف الإعدادات الموجود، لذا تُرك كما هو</translation>
    </message>
    <message>
        <source>the settings file would be too large</source>
        <translation>سيصبح ملف الإعدادات كبيرًا جدًا</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>أبلغ القرص عن خطأ</translation>
    </message>
    <message>
        <source>The hall of fame could not be saved: %1.</source>
        <translation>تعذّر حفظ قاعة المشاهير: %1.</translation>
    </message>
    <message>
        <source>The hall of fame could not be saved in %1: %2.</source>
        <translation>تعذّر حفظ قاعة المشاهير في %1: %2.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>no entry</source>
        <translation>لا توجد نتيجة</translation>
    </message>
    <message>
        <source>Hall of fame</source>
        <translation>قاعة المشاهير</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>اسمك</translation>
    </message>
    <message>
        <source>Your result is number %1 of the hall of fame. Type your name, then press Return.</source>
        <translation>نتيجتك هي رقم %1 في قاعة المشاهير. اكتب اسمك ثم اضغط Return.</translation>
    </message>
    <message>
        <source>Reset the hall of fame</source>
        <translation>تصفير قاعة المشاهير</translation>
    </message>
    <message>
        <source>Clear all ten entries of the hall of fame?</source>
        <translation>أتمحو كل النتائج العشر من قاعة المشاهير؟</translation>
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
        <translation>سريع &amp;ج‍‍دًا</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;س‍‍ريع</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;م‍‍توسط</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;ب‍‍طيء</translation>
    </message>
    <message>
        <source>V&amp;ery slow</source>
        <translation>بطيء ج‍&amp;دًا</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;س‍‍هل</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;ص‍‍عب</translation>
    </message>
</context>
<context>
    <name>TAboutWindow</name>
    <message>
        <source>About</source>
        <translation>حول Kelvaro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Made by the Kelvaro developers</source>
        <translation>من صنع مطوري Kelvaro</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>الإصدار %1</translation>
    </message>
    <message>
        <source>%1 licence</source>
        <extracomment>%1 is the licence&apos;s name, such as MIT.</extracomment>
        <translation>ترخيص %1</translation>
    </message>
    <message>
        <source>Opens in the web browser</source>
        <translation>يُفتح في متصفح الويب</translation>
    </message>
    <message>
        <source>About Kelvaro</source>
        <translation>عن Kelvaro</translation>
    </message>
    <message>
        <source>The Kelvaro icon</source>
        <translation>أيقونة Kelvaro</translation>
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
        <translation>تشبه Kelvaro لعبة الماهجونغ. الهدف من اللعبة إزالة جميع القطع من اللوحة. تُزال القطع اثنتين اثنتين، ولا بد أن تكون القطعتان متطابقتين.
لا يمكن إزالة قطعتين إلا إذا أمكن وصلهما بخط من ثلاثة أجزاء على الأكثر. تكون الأجزاء أفقية أو عمودية، ولا تكون قطرية أبدًا. لا حاجة إلى أن ترسم الخط بنفسك، فاللعبة تتولى ذلك عنك. يكفي أن تحدد قطعتين متطابقتين على اللوحة.
إذا أمكن وصلهما بثلاثة أجزاء على الأكثر، يُرسم الخط وتختفي القطعتان.
تذكّر أن الخط يمكن أن يمر عبر الحافة الفارغة المحيطة باللوحة.

إذا علقت، فإن ميزة التلميح تريك قطعتين يمكن إزالتهما. تنتهي اللعبة عندما لا تبقى أي حركة ممكنة وما زالت على اللوحة قطع.
إذا استخدمت التراجع أو التلميح أو الإعادة، فلن تُحتسب لك نقاط في هذه اللعبة.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;م‍‍لف</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;خ‍‍روج</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;ل‍‍عبة</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;ت‍‍راجع</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>إ&amp;ع‍‍ادة</translation>
    </message>
    <message>
        <source>Get &amp;hint</source>
        <translation>تل‍&amp;م‍‍يح</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>لعبة &amp;ج‍‍ديدة</translation>
    </message>
    <message>
        <source>Res&amp;tart game</source>
        <translation>إعادة &amp;ب‍‍دء اللعبة</translation>
    </message>
    <message>
        <source>&amp;Is game solvable?</source>
        <translation>هل لهذه اللعبة &amp;ح‍‍ل؟</translation>
    </message>
    <message>
        <source>Hall of &amp;Fame</source>
        <translation>&amp;ق‍‍اعة المشاهير</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;خ‍‍يارات</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;ح‍‍جم</translation>
    </message>
    <message>
        <source>S&amp;peed</source>
        <translation>&amp;س‍‍رعة</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;م‍‍ستوى</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>م‍&amp;س‍‍اعدة</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>ال‍&amp;ق‍‍واعد</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;ح‍‍ول Kelvaro</translation>
    </message>
    <message>
        <source>Cheat mode</source>
        <translation>وضع الغش</translation>
    </message>
    <message>
        <source>This game is solveable</source>
        <translation>لهذه اللعبة حل</translation>
    </message>
    <message>
        <source>This game is NOT solveable</source>
        <translation>ليس لهذه اللعبة حل</translation>
    </message>
    <message>
        <source>The search gave up before it could tell whether this game is solveable</source>
        <translation>توقف البحث قبل أن يتبيّن ما إذا كان لهذه اللعبة حل</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>قواعد اللعبة</translation>
    </message>
    <message>
        <source>Your time: %1:%2:%3</source>
        <translation>وقتك: %1:%2:%3</translation>
    </message>
    <message>
        <source>End of game</source>
        <translation>انتهت اللعبة</translation>
    </message>
    <message>
        <source>No more moves possible!</source>
        <translation>لم تعد هناك حركات ممكنة!</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Your time</source>
        <translation>وقتك</translation>
    </message>
    <message>
        <source>Cheat mode: this game scores 0</source>
        <translation>وضع الغش: هذه اللعبة تحصل على 0 نقطة</translation>
    </message>
</context>
<context>
    <name>TileKind</name>
    <message>
        <source>Character 1</source>
        <translation>حرف 1</translation>
    </message>
    <message>
        <source>Character 2</source>
        <translation>حرف 2</translation>
    </message>
    <message>
        <source>Character 3</source>
        <translation>حرف 3</translation>
    </message>
    <message>
        <source>Character 4</source>
        <translation>حرف 4</translation>
    </message>
    <message>
        <source>Character 5</source>
        <translation>حرف 5</translation>
    </message>
    <message>
        <source>Character 6</source>
        <translation>حرف 6</translation>
    </message>
    <message>
        <source>Character 7</source>
        <translation>حرف 7</translation>
    </message>
    <message>
        <source>Character 8</source>
        <translation>حرف 8</translation>
    </message>
    <message>
        <source>Character 9</source>
        <translation>حرف 9</translation>
    </message>
    <message>
        <source>Circle 1</source>
        <translation>دائرة 1</translation>
    </message>
    <message>
        <source>Circle 2</source>
        <translation>دائرة 2</translation>
    </message>
    <message>
        <source>Circle 3</source>
        <translation>دائرة 3</translation>
    </message>
    <message>
        <source>Circle 4</source>
        <translation>دائرة 4</translation>
    </message>
    <message>
        <source>Circle 5</source>
        <translation>دائرة 5</translation>
    </message>
    <message>
        <source>Circle 6</source>
        <translation>دائرة 6</translation>
    </message>
    <message>
        <source>Circle 7</source>
        <translation>دائرة 7</translation>
    </message>
    <message>
        <source>Circle 8</source>
        <translation>دائرة 8</translation>
    </message>
    <message>
        <source>Circle 9</source>
        <translation>دائرة 9</translation>
    </message>
    <message>
        <source>Bamboo 1</source>
        <translation>خيزران 1</translation>
    </message>
    <message>
        <source>Bamboo 2</source>
        <translation>خيزران 2</translation>
    </message>
    <message>
        <source>Bamboo 3</source>
        <translation>خيزران 3</translation>
    </message>
    <message>
        <source>Bamboo 4</source>
        <translation>خيزران 4</translation>
    </message>
    <message>
        <source>Bamboo 5</source>
        <translation>خيزران 5</translation>
    </message>
    <message>
        <source>Bamboo 6</source>
        <translation>خيزران 6</translation>
    </message>
    <message>
        <source>Bamboo 7</source>
        <translation>خيزران 7</translation>
    </message>
    <message>
        <source>Bamboo 8</source>
        <translation>خيزران 8</translation>
    </message>
    <message>
        <source>Bamboo 9</source>
        <translation>خيزران 9</translation>
    </message>
    <message>
        <source>Season Winter</source>
        <translation>فصل الشتاء</translation>
    </message>
    <message>
        <source>Season Autumn</source>
        <translation>فصل الخريف</translation>
    </message>
    <message>
        <source>Season Spring</source>
        <translation>فصل الربيع</translation>
    </message>
    <message>
        <source>Season Summer</source>
        <translation>فصل الصيف</translation>
    </message>
    <message>
        <source>Wind North</source>
        <translation>ريح الشمال</translation>
    </message>
    <message>
        <source>Wind South</source>
        <translation>ريح الجنوب</translation>
    </message>
    <message>
        <source>Wind East</source>
        <translation>ريح الشرق</translation>
    </message>
    <message>
        <source>Wind West</source>
        <translation>ريح الغرب</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>فارغة</translation>
    </message>
    <message>
        <source>Dragon Green</source>
        <translation>تنين أخضر</translation>
    </message>
    <message>
        <source>Dragon Red</source>
        <translation>تنين أحمر</translation>
    </message>
    <message>
        <source>Dragon White</source>
        <translation>تنين أبيض</translation>
    </message>
    <message>
        <source>Flower Bamboo</source>
        <translation>زهرة الخيزران</translation>
    </message>
    <message>
        <source>Flower Orchid</source>
        <translation>زهرة الأوركيد</translation>
    </message>
    <message>
        <source>Flower Plum</source>
        <translation>زهرة البرقوق</translation>
    </message>
    <message>
        <source>Flower Chrysanthemum</source>
        <translation>زهرة الأقحوان</translation>
    </message>
    <message>
        <source>Felt</source>
        <translation>لبّاد</translation>
    </message>
    <message>
        <source>Tile %1</source>
        <translation>قطعة %1</translation>
    </message>
</context>
</TS>
