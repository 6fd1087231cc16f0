<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Alert</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Paused — press P to go on</source>
        <translation>Пауза — нажмите P, чтобы продолжить</translation>
    </message>
</context>
<context>
    <name>BoardAccessibility</name>
    <message>
        <source>row %1, column %2</source>
        <translation>строка %1, столбец %2</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>столбец %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>строка %1</translation>
    </message>
    <message>
        <source>empty, %1</source>
        <translation>пусто, %1</translation>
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
        <translation>Поле %1 на %2, осталось костей: %3</translation>
    </message>
    <message>
        <source>The arrow keys move the frame from cell to cell, Home and End to the ends of the row, Page Up and Page Down to the ends of the column. Space or Return chooses the framed tile; a second tile of the same kind removes both when a line of at most three straight segments through empty cells joins them, round the edge of the board too. Shift+Space highlights every tile of the framed kind. Ctrl+H shows a hint, Ctrl+Z takes the last move back.</source>
        <translation>Стрелки перемещают рамку с клетки на клетку, Home и End — к концам строки, Page Up и Page Down — к концам столбца. Пробел или Enter выбирает кость в рамке; вторая кость того же вида убирает обе, если их соединяет линия не более чем из трёх прямых отрезков через пустые клетки, в том числе вокруг края поля. Shift+Пробел выделяет все кости вида в рамке. Ctrl+H показывает подсказку, Ctrl+Z отменяет последний ход.</translation>
    </message>
    <message>
        <source>highlighted</source>
        <translation>выделена</translation>
    </message>
    <message>
        <source>%1 chosen</source>
        <translation>%1 выбрана</translation>
    </message>
    <message>
        <source>%1 no longer chosen</source>
        <translation>%1 больше не выбрана</translation>
    </message>
    <message>
        <source>%1 and %2 do not match</source>
        <translation>%1 и %2 не подходят друг к другу</translation>
    </message>
    <message>
        <source>%1 and %2: no line joins them</source>
        <translation>%1 и %2: их не соединяет ни одна линия</translation>
    </message>
    <message>
        <source>%1 and %2 removed, the board is clear</source>
        <translation>%1 и %2 убраны, поле пусто</translation>
    </message>
    <message>
        <source>%1 and %2 removed, %3 tiles left</source>
        <translation>%1 и %2 убраны, осталось костей: %3</translation>
    </message>
    <message>
        <source>Hint: %1 at %2 and %3</source>
        <translation>Подсказка: %1 в позиции %2 и %3</translation>
    </message>
    <message>
        <source>Hint: no pair can be removed</source>
        <translation>Подсказка: нельзя убрать ни одной пары</translation>
    </message>
    <message>
        <source>%1 highlighted, %2 tiles</source>
        <translation>%1 выделена, костей: %2</translation>
    </message>
    <message>
        <source>hidden, %1</source>
        <translation>скрыто, %1</translation>
    </message>
    <message>
        <source>Board, %1 by %2, paused</source>
        <translation>Поле %1 на %2, пауза</translation>
    </message>
    <message>
        <source>The game goes on</source>
        <translation>Игра продолжается</translation>
    </message>
    <message>
        <source>Taken back: %1 and %2, %3 tiles left</source>
        <translation>Отменено: %1 и %2, осталось костей: %3</translation>
    </message>
    <message>
        <source>Made again: %1 and %2 removed, %3 tiles left</source>
        <translation>Повторено: %1 и %2 убраны, осталось костей: %3</translation>
    </message>
    <message>
        <source>New game, %1 by %2, %3 tiles</source>
        <translation>Новая игра, %1 на %2, костей: %3</translation>
    </message>
</context>
<context>
    <name>FameWnd</name>
    <message>
        <source>Rank</source>
        <translation>Место</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Игрок</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Kelva-Fame</source>
        <translation>Kelva – зал славы</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>there is no folder for the settings</source>
        <translation>нет папки для настроек</translation>
    </message>
    <message>
        <source>you may not write to the settings file or its folder</source>
        <translation>нет прав на запись в файл настроек или в его папку</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>диск доступен только для чтения</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>диск заполнен</translation>
    </message>
    <message>
        <source>something other than a file is in the settings file&apos;s place</source>
        <translation>на месте файла настроек находится не файл</translation>
    </message>
    <message>
        <source>the settings file there cannot be read, so it was left as it is</source>
        <translation>имеющийся файл настроек не удаётся прочитать, поэтому он оставлен как есть</translation>
    </message>
    <message>
        <source>the settings file would be too large</source>
        <translation>файл настроек получился бы слишком большим</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>диск сообщил об ошибке</translation>
    </message>
    <message>
        <source>The hall of fame could not be saved: %1.</source>
        <translation>Не удалось сохранить зал славы: %1.</translation>
    </message>
    <message>
        <source>The hall of fame could not be saved in %1: %2.</source>
        <translation>Не удалось сохранить зал славы в %1: %2.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>no entry</source>
        <translation>нет записи</translation>
    </message>
    <message>
        <source>Hall of fame</source>
        <translation>Зал славы</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ваше имя</translation>
    </message>
    <message>
        <source>Your result is number %1 of the hall of fame. Type your name, then press Return.</source>
        <translation>Ваш результат — %1-е место в зале славы. Введите имя и нажмите Enter.</translation>
    </message>
    <message>
        <source>Reset the hall of fame</source>
        <translation>Очистить зал славы</translation>
    </message>
    <message>
        <source>Clear all ten entries of the hall of fame?</source>
        <translation>Удалить все десять записей зала славы?</translation>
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
        <translation>&amp;Очень быстро</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Быстро</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Средне</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Медленно</translation>
    </message>
    <message>
        <source>V&amp;ery slow</source>
        <translation>О&amp;чень медленно</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Легко</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Трудно</translation>
    </message>
</context>
<context>
    <name>TAboutWindow</name>
    <message>
        <source>About</source>
        <translation>О программе Kelvaro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Made by the Kelvaro developers</source>
        <translation>Создано разработчиками Kelvaro</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>%1 licence</source>
        <extracomment>%1 is the licence&apos;s name, such as MIT.</extracomment>
        <translation>Лицензия %1</translation>
    </message>
    <message>
        <source>Opens in the web browser</source>
        <translation>Откроется в браузере</translation>
    </message>
    <message>
        <source>About Kelvaro</source>
        <translation>О программе Kelvaro</translation>
    </message>
    <message>
        <source>The Kelvaro icon</source>
        <translation>Значок Kelvaro</translation>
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
        <translation>Kelvaro похожа на маджонг. Цель игры — убрать с поля все фишки. Убирать можно только по две одинаковые фишки за раз.
Две фишки можно убрать, только если их можно соединить линией не более чем из трёх отрезков. Отрезки идут по горизонтали или по вертикали, но не по диагонали. Проводить линию самому не нужно, игра сделает это за вас. Просто отметьте на поле две одинаковые фишки.
Если их можно соединить не более чем тремя отрезками, линия будет нарисована, а фишки исчезнут.
Помните, что линия может проходить по пустой кромке вокруг поля.

Если вы застряли, функция «Подсказка» покажет две фишки, которые можно убрать. Игра окончена, когда ходов больше нет, а на поле ещё остались фишки.
Если вы пользовались функциями «Отменить ход», «Подсказка» или «Вернуть ход», очки за игру не начисляются.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить ход</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Вернуть ход</translation>
    </message>
    <message>
        <source>Get &amp;hint</source>
        <translation>&amp;Подсказка</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>Res&amp;tart game</source>
        <translation>Начать &amp;сначала</translation>
    </message>
    <message>
        <source>&amp;Is game solvable?</source>
        <translation>Есть ли &amp;решение?</translation>
    </message>
    <message>
        <source>Hall of &amp;Fame</source>
        <translation>&amp;Зал славы</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Размер</translation>
    </message>
    <message>
        <source>S&amp;peed</source>
        <translation>&amp;Скорость</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Уровень</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Правила</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе Kelvaro</translation>
    </message>
    <message>
        <source>Cheat mode</source>
        <translation>Режим жульничества</translation>
    </message>
    <message>
        <source>This game is solveable</source>
        <translation>У этой игры есть решение</translation>
    </message>
    <message>
        <source>This game is NOT solveable</source>
        <translation>У этой игры НЕТ решения</translation>
    </message>
    <message>
        <source>The search gave up before it could tell whether this game is solveable</source>
        <translation>Поиск прекратился раньше, чем удалось выяснить, есть ли у этой игры решение</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Правила игры</translation>
    </message>
    <message>
        <source>Your time: %1:%2:%3</source>
        <translation>Ваше время: %1:%2:%3</translation>
    </message>
    <message>
        <source>End of game</source>
        <translation>Конец игры</translation>
    </message>
    <message>
        <source>No more moves possible!</source>
        <translation>Ходов больше нет!</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>П&amp;ауза</translation>
    </message>
    <message>
        <source>Your time</source>
        <translation>Ваше время</translation>
    </message>
    <message>
        <source>Cheat mode: this game scores 0</source>
        <translation>Режим жульничества: эта игра приносит 0 очков</translation>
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
        <translation>Круг 1</translation>
    </message>
    <message>
        <source>Circle 2</source>
        <translation>Круг 2</translation>
    </message>
    <message>
        <source>Circle 3</source>
        <translation>Круг 3</translation>
    </message>
    <message>
        <source>Circle 4</source>
        <translation>Круг 4</translation>
    </message>
    <message>
        <source>Circle 5</source>
        <translation>Круг 5</translation>
    </message>
    <message>
        <source>Circle 6</source>
        <translation>Круг 6</translation>
    </message>
    <message>
        <source>Circle 7</source>
        <translation>Круг 7</translation>
    </message>
    <message>
        <source>Circle 8</source>
        <translation>Круг 8</translation>
    </message>
    <message>
        <source>Circle 9</source>
        <translation>Круг 9</translation>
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
        <translation>Время года Зима</translation>
    </message>
    <message>
        <source>Season Autumn</source>
        <translation>Время года Осень</translation>
    </message>
    <message>
        <source>Season Spring</source>
        <translation>Время года Весна</translation>
    </message>
    <message>
        <source>Season Summer</source>
        <translation>Время года Лето</translation>
    </message>
    <message>
        <source>Wind North</source>
        <translation>Ветер Север</translation>
    </message>
    <message>
        <source>Wind South</source>
        <translation>Ветер Юг</translation>
    </message>
    <message>
        <source>Wind East</source>
        <translation>Ветер Восток</translation>
    </message>
    <message>
        <source>Wind West</source>
        <translation>Ветер Запад</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Пустая</translation>
    </message>
    <message>
        <source>Dragon Green</source>
        <translation>Дракон Зелёный</translation>
    </message>
    <message>
        <source>Dragon Red</source>
        <translation>Дракон Красный</translation>
    </message>
    <message>
        <source>Dragon White</source>
        <translation>Дракон Белый</translation>
    </message>
    <message>
        <source>Flower Bamboo</source>
        <translation>Цветок Бамбук</translation>
    </message>
    <message>
        <source>Flower Orchid</source>
        <translation>Цветок Орхидея</translation>
    </message>
    <message>
        <source>Flower Plum</source>
        <translation>Цветок Слива</translation>
    </message>
    <message>
        <source>Flower Chrysanthemum</source>
        <translation>Цветок Хризантема</translation>
    </message>
    <message>
        <source>Felt</source>
        <translation>Сукно</translation>
    </message>
    <message>
        <source>Tile %1</source>
        <translation>Кость %1</translation>
    </message>
</context>
</TS>
