<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>Alert</name>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Paused — press P to go on</source>
        <translation>Пауза — натисніть P, щоб продовжити</translation>
    </message>
</context>
<context>
    <name>BoardAccessibility</name>
    <message>
        <source>row %1, column %2</source>
        <translation>рядок %1, стовпець %2</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>стовпець %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>рядок %1</translation>
    </message>
    <message>
        <source>empty, %1</source>
        <translation>порожньо, %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>Board, %1 by %2, %3 tiles left</source>
        <translation>Поле %1 на %2, лишилося кісток: %3</translation>
    </message>
    <message>
        <source>The arrow keys move the frame from cell to cell, Home and End to the ends of the row, Page Up and Page Down to the ends of the column. Space or Return chooses the framed tile; a second tile of the same kind removes both when a line of at most three straight segments through empty cells joins them, round the edge of the board too. Shift+Space highlights every tile of the framed kind. Ctrl+H shows a hint, Ctrl+Z takes the last move back.</source>
        <translation>Стрілки пересувають рамку з клітинки на клітинку, Home і End — до кінців рядка, Page Up і Page Down — до кінців стовпця. Пробіл або Enter вибирає кістку в рамці; друга кістка того самого виду прибирає обидві, якщо їх з&apos;єднує лінія щонайбільше з трьох прямих відрізків через порожні клітинки, зокрема довкола краю поля. Shift+Пробіл виділяє всі кістки виду в рамці. Ctrl+H показує підказку, Ctrl+Z скасовує останній хід.</translation>
    </message>
    <message>
        <source>highlighted</source>
        <translation>виділена</translation>
    </message>
    <message>
        <source>%1 chosen</source>
        <translation>%1 вибрано</translation>
    </message>
    <message>
        <source>%1 no longer chosen</source>
        <translation>%1 більше не вибрано</translation>
    </message>
    <message>
        <source>%1 and %2 do not match</source>
        <translation>%1 і %2 не пасують одна до одної</translation>
    </message>
    <message>
        <source>%1 and %2: no line joins them</source>
        <translation>%1 і %2: їх не з&apos;єднує жодна лінія</translation>
    </message>
    <message>
        <source>%1 and %2 removed, the board is clear</source>
        <translation>%1 і %2 прибрано, поле порожнє</translation>
    </message>
    <message>
        <source>%1 and %2 removed, %3 tiles left</source>
        <translation>%1 і %2 прибрано, лишилося кісток: %3</translation>
    </message>
    <message>
        <source>Hint: %1 at %2 and %3</source>
        <translation>Підказка: %1 у позиції %2 і %3</translation>
    </message>
    <message>
        <source>Hint: no pair can be removed</source>
        <translation>Підказка: не можна прибрати жодної пари</translation>
    </message>
    <message>
        <source>%1 highlighted, %2 tiles</source>
        <translation>%1 виділено, кісток: %2</translation>
    </message>
    <message>
        <source>hidden, %1</source>
        <translation>приховано, %1</translation>
    </message>
    <message>
        <source>Board, %1 by %2, paused</source>
        <translation>Поле %1 на %2, пауза</translation>
    </message>
    <message>
        <source>The game goes on</source>
        <translation>Гра триває далі</translation>
    </message>
    <message>
        <source>Taken back: %1 and %2, %3 tiles left</source>
        <translation>Скасовано: %1 і %2, лишилося кісток: %3</translation>
    </message>
    <message>
        <source>Made again: %1 and %2 removed, %3 tiles left</source>
        <translation>Повторено: %1 і %2 прибрано, лишилося кісток: %3</translation>
    </message>
    <message>
        <source>New game, %1 by %2, %3 tiles</source>
        <translation>Нова гра, %1 на %2, кісток: %3</translation>
    </message>
</context>
<context>
    <name>FameWnd</name>
    <message>
        <source>Rank</source>
        <translation>Місце</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Гравець</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Kelva-Fame</source>
        <translation>Kelva – дошка пошани</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>there is no folder for the settings</source>
        <translation>немає теки для налаштувань</translation>
    </message>
    <message>
        <source>you may not write to the settings file or its folder</source>
        <translation>ви не маєте права записувати до файлу налаштувань або до його теки</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>диск доступний лише для читання</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>диск заповнено</translation>
    </message>
    <message>
        <source>something other than a file is in the settings file&apos;s place</source>
        <translation>на місці файлу налаштувань є щось інше, ніж файл</translation>
    </message>
    <message>
        <source>the settings file there cannot be read, so it was left as it is</source>
        <translation>наявний файл налаштувань неможливо прочитати, тому його залишено як є</translation>
    </message>
    <message>
        <source>the settings file would be too large</source>
        <translation>файл налаштувань був би завеликим</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>диск повідомив про помилку</translation>
    </message>
    <message>
        <source>The hall of fame could not be saved: %1.</source>
        <translation>Не вдалося зберегти дошку пошани: %1.</translation>
    </message>
    <message>
        <source>The hall of fame could not be saved in %1: %2.</source>
        <translation>Не вдалося зберегти дошку пошани до %1: %2.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Інформація</translation>
    </message>
    <message>
        <source>no entry</source>
        <translation>немає запису</translation>
    </message>
    <message>
        <source>Hall of fame</source>
        <translation>Дошка пошани</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ваше ім&apos;я</translation>
    </message>
    <message>
        <source>Your result is number %1 of the hall of fame. Type your name, then press Return.</source>
        <translation>Ваш результат — %1-е місце на дошці пошани. Введіть ім&apos;я й натисніть Enter.</translation>
    </message>
    <message>
        <source>Reset the hall of fame</source>
        <translation>Очистити дошку пошани</translation>
    </message>
    <message>
        <source>Clear all ten entries of the hall of fame?</source>
        <translation>Видалити всі десять записів дошки пошани?</translation>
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
        <translation>&amp;Дуже швидко</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Швидко</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Середньо</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Повільно</translation>
    </message>
    <message>
        <source>V&amp;ery slow</source>
        <translation>Ду&amp;же повільно</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Легко</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>С&amp;кладно</translation>
    </message>
</context>
<context>
    <name>TAboutWindow</name>
    <message>
        <source>About</source>
        <translation>Про Kelvaro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Made by the Kelvaro developers</source>
        <translation>Створено розробниками Kelvaro</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версія %1</translation>
    </message>
    <message>
        <source>%1 licence</source>
        <extracomment>%1 is the licence&apos;s name, such as MIT.</extracomment>
        <translation>Ліцензія %1</translation>
    </message>
    <message>
        <source>Opens in the web browser</source>
        <translation>Відкриється у браузері</translation>
    </message>
    <message>
        <source>About Kelvaro</source>
        <translation>Про Kelvaro</translation>
    </message>
    <message>
        <source>The Kelvaro icon</source>
        <translation>Піктограма Kelvaro</translation>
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
        <translation>Kelvaro схожа на маджонг. Мета гри — прибрати з поля всі фішки. Прибирати можна лише по дві однакові фішки за раз.
Дві фішки можна прибрати, лише якщо їх можна з’єднати лінією щонайбільше з трьох відрізків. Відрізки йдуть горизонтально або вертикально, але не по діагоналі. Проводити лінію самому не треба, гра зробить це за вас. Просто позначте на полі дві однакові фішки.
Якщо їх можна з’єднати щонайбільше трьома відрізками, лінію буде намальовано, а фішки зникнуть.
Пам’ятайте, що лінія може проходити порожнім краєм навколо поля.

Якщо ви застрягли, функція «Підказка» покаже дві фішки, які можна прибрати. Гра закінчується, коли ходів більше немає, а на полі ще лишилися фішки.
Якщо ви користувалися функціями «Скасувати хід», «Підказка» або «Повернути хід», очки за гру не нараховуються.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Вийти</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Гра</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Скасувати хід</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>По&amp;вернути хід</translation>
    </message>
    <message>
        <source>Get &amp;hint</source>
        <translation>&amp;Підказка</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Нова гра</translation>
    </message>
    <message>
        <source>Res&amp;tart game</source>
        <translation>Почати &amp;заново</translation>
    </message>
    <message>
        <source>&amp;Is game solvable?</source>
        <translation>Чи має гра &amp;розв’язок?</translation>
    </message>
    <message>
        <source>Hall of &amp;Fame</source>
        <translation>&amp;Дошка пошани</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Налаштування</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Розмір</translation>
    </message>
    <message>
        <source>S&amp;peed</source>
        <translation>&amp;Швидкість</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Складність</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Правила гри</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>П&amp;ро Kelvaro</translation>
    </message>
    <message>
        <source>Cheat mode</source>
        <translation>Режим шахрайства</translation>
    </message>
    <message>
        <source>This game is solveable</source>
        <translation>Ця гра має розв’язок</translation>
    </message>
    <message>
        <source>This game is NOT solveable</source>
        <translation>Ця гра НЕ має розв’язку</translation>
    </message>
    <message>
        <source>The search gave up before it could tell whether this game is solveable</source>
        <translation>Пошук припинився раніше, ніж з’ясував, чи має ця гра розв’язок</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Інформація</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Правила гри</translation>
    </message>
    <message>
        <source>Your time: %1:%2:%3</source>
        <translation>Ваш час: %1:%2:%3</translation>
    </message>
    <message>
        <source>End of game</source>
        <translation>Кінець гри</translation>
    </message>
    <message>
        <source>No more moves possible!</source>
        <translation>Ходів більше немає!</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>П&amp;ауза</translation>
    </message>
    <message>
        <source>Your time</source>
        <translation>Ваш час</translation>
    </message>
    <message>
        <source>Cheat mode: this game scores 0</source>
        <translation>Режим шахрайства: ця гра дає 0 очок</translation>
    </message>
</context>
<context>
    <name>TileKind</name>
    <message>
        <source>Character 1</source>
        <translation>Знак 1</translation>
    </message>
    <message>
        <source>Character 2</source>
        <translation>Знак 2</translation>
    </message>
    <message>
        <source>Character 3</source>
        <translation>Знак 3</translation>
    </message>
    <message>
        <source>Character 4</source>
        <translation>Знак 4</translation>
    </message>
    <message>
        <source>Character 5</source>
        <translation>Знак 5</translation>
    </message>
    <message>
        <source>Character 6</source>
        <translation>Знак 6</translation>
    </message>
    <message>
        <source>Character 7</source>
        <translation>Знак 7</translation>
    </message>
    <message>
        <source>Character 8</source>
        <translation>Знак 8</translation>
    </message>
    <message>
        <source>Character 9</source>
        <translation>Знак 9</translation>
    </message>
    <message>
        <source>Circle 1</source>
        <translation>Коло 1</translation>
    </message>
    <message>
        <source>Circle 2</source>
        <translation>Коло 2</translation>
    </message>
    <message>
        <source>Circle 3</source>
        <translation>Коло 3</translation>
    </message>
    <message>
        <source>Circle 4</source>
        <translation>Коло 4</translation>
    </message>
    <message>
        <source>Circle 5</source>
        <translation>Коло 5</translation>
    </message>
    <message>
        <source>Circle 6</source>
        <translation>Коло 6</translation>
    </message>
    <message>
        <source>Circle 7</source>
        <translation>Коло 7</translation>
    </message>
    <message>
        <source>Circle 8</source>
        <translation>Коло 8</translation>
    </message>
    <message>
        <source>Circle 9</source>
        <translation>Коло 9</translation>
    </message>
    <message>
        <source>Bamboo 1</source>
        <translation>Бамбук 1</translation>
    </message>
    <message>
        <source>Bamboo 2</source>
        <translation>Бамбук 2</translation>
    </message>
    <message>
        <source>Bamboo 3</source>
        <translation>Бамбук 3</translation>
    </message>
    <message>
        <source>Bamboo 4</source>
        <translation>Бамбук 4</translation>
    </message>
    <message>
        <source>Bamboo 5</source>
        <translation>Бамбук 5</translation>
    </message>
    <message>
        <source>Bamboo 6</source>
        <translation>Бамбук 6</translation>
    </message>
    <message>
        <source>Bamboo 7</source>
        <translation>Бамбук 7</translation>
    </message>
    <message>
        <source>Bamboo 8</source>
        <translation>Бамбук 8</translation>
    </message>
    <message>
        <source>Bamboo 9</source>
        <translation>Бамбук 9</translation>
    </message>
    <message>
        <source>Season Winter</source>
        <translation>Пора року Зима</translation>
    </message>
    <message>
        <source>Season Autumn</source>
        <translation>Пора року Осінь</translation>
    </message>
    <message>
        <source>Season Spring</source>
        <translation>Пора року Весна</translation>
    </message>
    <message>
        <source>Season Summer</source>
        <translation>Пора року Літо</translation>
    </message>
    <message>
        <source>Wind North</source>
        <translation>Вітер Північ</translation>
    </message>
    <message>
        <source>Wind South</source>
        <translation>Вітер Південь</translation>
    </message>
    <message>
        <source>Wind East</source>
        <translation>Вітер Схід</translation>
    </message>
    <message>
        <source>Wind West</source>
        <translation>Вітер Захід</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Порожня</translation>
    </message>
    <message>
        <source>Dragon Green</source>
        <translation>Дракон Зелений</translation>
    </message>
    <message>
        <source>Dragon Red</source>
        <translation>Дракон Червоний</translation>
    </message>
    <message>
        <source>Dragon White</source>
        <translation>Дракон Білий</translation>
    </message>
    <message>
        <source>Flower Bamboo</source>
        <translation>Квітка Бамбук</translation>
    </message>
    <message>
        <source>Flower Orchid</source>
        <translation>Квітка Орхідея</translation>
    </message>
    <message>
        <source>Flower Plum</source>
        <translation>Квітка Слива</translation>
    </message>
    <message>
        <source>Flower Chrysanthemum</source>
        <translation>Квітка Хризантема</translation>
    </message>
    <message>
        <source>Felt</source>
        <translation>Сукно</translation>
    </message>
    <message>
        <source>Tile %1</source>
        <translation>Кістка %1</translation>
    </message>
</context>
</TS>
