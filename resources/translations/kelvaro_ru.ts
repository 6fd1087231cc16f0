<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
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
        <translation>Пауза — нажмите P, чтобы продолжить</translation>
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
</context>
</TS>
