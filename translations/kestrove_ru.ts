<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>TAnalysis</name>
    <message>
        <source>NOT SAVED - The field is actually solved [%1, %2]</source>
        <extracomment>Loss report; %1, %2: column and row of a cell that could be opened safely.</extracomment>
        <translation>НЕ СПАСЕНО - Поле на самом деле решалось [%1, %2]</translation>
    </message>
    <message>
        <source>NOT SAVED - You could solve indirectly [%1, %2]</source>
        <extracomment>Loss report; %1, %2: column and row of a cell that could be opened safely.</extracomment>
        <translation>НЕ СПАСЕНО - Можно было решить косвенно [%1, %2]</translation>
    </message>
    <message>
        <source>NOT SAVED - You could solve using the number of mines left</source>
        <translation>НЕ СПАСЕНО - Можно было решить по числу оставшихся мин</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Произошла непредвиденная ошибка.</translation>
    </message>
</context>
<context>
    <name>TGame</name>
    <message>
        <source>Paused</source>
        <extracomment>Status bar, short: the game is paused.</extracomment>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>H:%1</source>
        <extracomment>Status bar, short: the best (&quot;high score&quot;) time in seconds of this level.</extracomment>
        <translation>Р:%1</translation>
    </message>
    <message>
        <source>L:%1</source>
        <extracomment>Status bar, short: the last game&apos;s time in seconds.</extracomment>
        <translation>П:%1</translation>
    </message>
    <message>
        <source>Replay</source>
        <extracomment>Status bar, short: this game replays the last board (not ranked).</extracomment>
        <translation>Повтор</translation>
    </message>
    <message>
        <source>Guess?</source>
        <extracomment>Status bar, short: this board may need a guess.</extracomment>
        <translation>Угадать?</translation>
    </message>
    <message>
        <source>Eff: %1% (%2)</source>
        <extracomment>Status bar: this game&apos;s efficiency in percent (%1) and the last game&apos;s (%2).</extracomment>
        <translation>Эфф: %1% (%2)</translation>
    </message>
    <message>
        <source>ETA: %1 (%2)</source>
        <extracomment>Status bar: estimated seconds to finish (%1, three digits) and the last estimate (%2).</extracomment>
        <translation>Прогн: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 - Time :%2 Mines: %3 Eff: %4 ETA: %5</source>
        <extracomment>The tray icon&apos;s tooltip: %1 the player&apos;s name, %2 seconds played, %3 mines left, %4 efficiency in percent, %5 estimated seconds to finish.</extracomment>
        <translation>%1 - Время: %2 Мины: %3 Эфф: %4 Прогн: %5</translation>
    </message>
</context>
<context>
    <name>TProgressWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>%1 of %2 players</source>
        <translation>%1 из %2 игроков</translation>
    </message>
</context>
<context>
    <name>TStatisticsChart</name>
    <message>
        <source>No game won yet</source>
        <translation>Пока нет выигранных игр</translation>
    </message>
    <message>
        <source>Won games, oldest first</source>
        <translation>Выигранные игры, от старых к новым</translation>
    </message>
    <message>
        <source>● Time (seconds)</source>
        <translation>● Время (секунды)</translation>
    </message>
    <message>
        <source>3BV/s ■</source>
        <translation>3BV/s ■</translation>
    </message>
    <message>
        <source>Best %1 s</source>
        <translation>Лучшее %1 с</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>Kestrove 2000, version 1.0</source>
        <translation>Kestrove 2000, версия 1.0</translation>
    </message>
    <message>
        <source>Written by the Kestrove 2000 team</source>
        <translation>Создано командой Kestrove 2000</translation>
    </message>
    <message>
        <source>Copyright (c) 2000, licence GPL 3 or later</source>
        <translation>Copyright (c) 2000, лицензия GPL 3 или новее</translation>
    </message>
    <message>
        <source>Clear the field without setting off a mine:</source>
        <translation>Расчистите поле, не подорвавшись на мине:</translation>
    </message>
    <message>
        <source>think before you click, and when no safe move</source>
        <translation>думайте, прежде чем щёлкнуть, а когда нет</translation>
    </message>
    <message>
        <source>is left, the game may save you. Good luck!</source>
        <translation>безопасного хода, игра может спасти. Удачи!</translation>
    </message>
    <message>
        <source>Thanks to:</source>
        <translation>Благодарности:</translation>
    </message>
    <message>
        <source>the old puzzle of hidden mines, for the rules;</source>
        <translation>старой головоломке о минах — за правила;</translation>
    </message>
    <message>
        <source>our own pixel art and synthesized sounds;</source>
        <translation>нашей пиксельной графике и синтезу звуков;</translation>
    </message>
    <message>
        <source>Qt, SDL and the X Window System.</source>
        <translation>Qt, SDL и X Window System.</translation>
    </message>
    <message>
        <source>About Kestrove 2000</source>
        <translation>О программе Kestrove 2000</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TfrmCustom</name>
    <message>
        <source>Custom Field</source>
        <translation>Особое поле</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Высота:</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Ширина:</translation>
    </message>
    <message>
        <source>&amp;Mines:</source>
        <translation>&amp;Мины:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Reset to begginer</source>
        <translation>Сбросить: Новичок</translation>
    </message>
    <message>
        <source>Reset to intermediate</source>
        <translation>Сбросить: Любитель</translation>
    </message>
    <message>
        <source>Reset to expert</source>
        <translation>Сбросить: Профессионал</translation>
    </message>
    <message>
        <source>Field is too big for the current screen resolution.</source>
        <translation>Поле слишком велико для текущего разрешения экрана.</translation>
    </message>
</context>
<context>
    <name>TfrmHelp</name>
    <message>
        <source>Kestrove Help</source>
        <translation>Справка Kestrove</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Найти:</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Не найдено</translation>
    </message>
</context>
<context>
    <name>TfrmMAP</name>
    <message>
        <source>Select MAP</source>
        <translation>Выбор карты</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Congratulations!<byte value="xd"/>
You have a hi score no. %1</source>
        <extracomment>%1: the place (1 to 5) in the level&apos;s best times.</extracomment>
        <translation>Поздравляем!<byte value="xd"/>
У вас рекорд — %1-е место</translation>
    </message>
    <message>
        <source>INI files</source>
        <translation>Файлы INI</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Все файлы</translation>
    </message>
    <message>
        <source>Exporting players</source>
        <translation>Экспорт игроков</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was not found: no players were imported from it.</source>
        <extracomment>%1: the file&apos;s full path.</extracomment>
        <translation>Файл «%1» не найден: игроки из него не импортированы.</translation>
    </message>
    <message>
        <source>Importing players</source>
        <translation>Импорт игроков</translation>
    </message>
    <message>
        <source>Eff: 90%</source>
        <extracomment>Status bar before the first second of play: efficiency in percent.</extracomment>
        <translation>Эфф: 90%</translation>
    </message>
    <message>
        <source>ETA: 999</source>
        <extracomment>Status bar before the first second of play: estimated seconds left.</extracomment>
        <translation>Прогн: 999</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>&amp;Replay this board</source>
        <translation>&amp;Переиграть это поле</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>П&amp;ауза</translation>
    </message>
    <message>
        <source>Change &amp;player...</source>
        <translation>Сменить и&amp;грока...</translation>
    </message>
    <message>
        <source>&amp;Open WAD...</source>
        <translation>&amp;Открыть WAD...</translation>
    </message>
    <message>
        <source>Clo&amp;se WAD</source>
        <translation>&amp;Закрыть WAD</translation>
    </message>
    <message>
        <source>&amp;Dump DEBUG file</source>
        <translation>Записать &amp;файл DEBUG</translation>
    </message>
    <message>
        <source>&amp;Load DEBUG file</source>
        <translation>Загр&amp;узить файл DEBUG</translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>Нови&amp;чок</translation>
    </message>
    <message>
        <source>&amp;Intermediate</source>
        <translation>&amp;Любитель</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>П&amp;рофессионал</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>Осо&amp;бый...</translation>
    </message>
    <message>
        <source>&amp;Marks (?)</source>
        <translation>&amp;Метки (?)</translation>
    </message>
    <message>
        <source>Best &amp;Times...</source>
        <translation>Ре&amp;корды...</translation>
    </message>
    <message>
        <source>St&amp;atistics...</source>
        <translation>С&amp;татистика...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>&amp;Skins...</source>
        <translation>&amp;Скины...</translation>
    </message>
    <message>
        <source>Soun&amp;d...</source>
        <translation>&amp;Звук...</translation>
    </message>
    <message>
        <source>System &amp;tray...</source>
        <translation>Системный &amp;лоток...</translation>
    </message>
    <message>
        <source>Double&amp;click for new game</source>
        <translation>Новая игра &amp;двойным щелчком</translation>
    </message>
    <message>
        <source>&amp;Always on top</source>
        <translation>&amp;Поверх всех окон</translation>
    </message>
    <message>
        <source>Center &amp;window</source>
        <translation>Окно по &amp;центру</translation>
    </message>
    <message>
        <source>Show status &amp;bar</source>
        <translation>Строка с&amp;остояния</translation>
    </message>
    <message>
        <source>&amp;Open 5% on start</source>
        <translation>Открыть &amp;5% в начале</translation>
    </message>
    <message>
        <source>E&amp;rror correction</source>
        <translation>&amp;Исправление ошибок</translation>
    </message>
    <message>
        <source>Sa&amp;ve if not solveable</source>
        <translation>Сп&amp;асать, если нет решения</translation>
    </message>
    <message>
        <source>&amp;No guessing</source>
        <translation>&amp;Без угадывания</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Масштаб</translation>
    </message>
    <message>
        <source>&amp;100%</source>
        <translation>&amp;100%</translation>
    </message>
    <message>
        <source>&amp;200%</source>
        <translation>&amp;200%</translation>
    </message>
    <message>
        <source>&amp;300%</source>
        <translation>&amp;300%</translation>
    </message>
    <message>
        <source>&amp;400%</source>
        <translation>&amp;400%</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Увеличить</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>У&amp;меньшить</translation>
    </message>
    <message>
        <source>&amp;Export players data...</source>
        <translation>&amp;Экспорт данных игроков...</translation>
    </message>
    <message>
        <source>&amp;Import players data...</source>
        <translation>Импо&amp;рт данных игроков...</translation>
    </message>
    <message>
        <source>Configure mouse...</source>
        <translation>Настройка мыши...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Содержание справки</translation>
    </message>
    <message>
        <source>&amp;About Kestrove</source>
        <translation>&amp;О программе Kestrove</translation>
    </message>
    <message>
        <source>%1 - Kestrove</source>
        <extracomment>The main window&apos;s caption while a player plays; %1: the player&apos;s name.</extracomment>
        <translation>%1 - Kestrove</translation>
    </message>
    <message>
        <source>The help text &quot;%1&quot; was not found in the current folder nor in the game&apos;s folders (%2).</source>
        <extracomment>%1: the help file&apos;s name; %2: the folders searched, comma-separated.</extracomment>
        <translation>Текст справки «%1» не найден ни в текущей папке, ни в папках игры (%2).</translation>
    </message>
    <message>
        <source>The help text &quot;%1&quot; could not be read.</source>
        <translation>Не удалось прочитать текст справки «%1».</translation>
    </message>
    <message>
        <source>No mouse settings program was found. Install the settings of your desktop (for example gnome-control-center, xfce4-mouse-settings or lxinput) to set the pointer here.</source>
        <translation>Программа настройки мыши не найдена. Установите настройки вашего рабочего стола (например, gnome-control-center, xfce4-mouse-settings или lxinput), чтобы настраивать указатель отсюда.</translation>
    </message>
    <message>
        <source>The mouse settings program &quot;%1&quot; could not be started.</source>
        <translation>Не удалось запустить программу настройки мыши «%1».</translation>
    </message>
    <message>
        <source>Invalid %1 bitmap, defaults loaded.</source>
        <extracomment>%1: the skin file&apos;s name, e.g. TILES.BMP.</extracomment>
        <translation>Неверное изображение %1, загружено стандартное.</translation>
    </message>
    <message>
        <source>Open WAD file</source>
        <translation>Открыть файл WAD</translation>
    </message>
    <message>
        <source>WAD files</source>
        <translation>Файлы WAD</translation>
    </message>
</context>
<context>
    <name>TfrmScore</name>
    <message>
        <source>%1 seconds</source>
        <translation>%1 сек.</translation>
    </message>
    <message>
        <source>Average : %1 seconds</source>
        <translation>Среднее: %1 сек.</translation>
    </message>
    <message>
        <source>Hi Scores</source>
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Новичок</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Любитель</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Профессионал</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Игрок:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>TfrmSelect</name>
    <message>
        <source>Select player</source>
        <translation>Выбор игрока</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Are you sure you want to delete player %1</source>
        <extracomment>%1: the player&apos;s name; the sentence has no full stop.</extracomment>
        <translation>Вы действительно хотите удалить игрока %1?</translation>
    </message>
</context>
<context>
    <name>TfrmSkins</name>
    <message>
        <source>Skins</source>
        <translation>Скины</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>TfrmSound</name>
    <message>
        <source>Start game</source>
        <translation>Начало игры</translation>
    </message>
    <message>
        <source>No way</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Set mine</source>
        <translation>Установка флажка</translation>
    </message>
    <message>
        <source>Single click</source>
        <translation>Открытие клетки</translation>
    </message>
    <message>
        <source>Double click</source>
        <translation>Открытие области</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>Гибель</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>Рекорд</translation>
    </message>
    <message>
        <source>Victory</source>
        <translation>Победа</translation>
    </message>
    <message>
        <source>Enable sounds</source>
        <translation>Включить звуки</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
</context>
<context>
    <name>TfrmStatistics</name>
    <message>
        <source>Games played: %1
</source>
        <translation>Сыграно игр: %1
</translation>
    </message>
    <message>
        <source>Won: %1    Lost: %2
</source>
        <translation>Побед: %1    Поражений: %2
</translation>
    </message>
    <message>
        <source>Win rate: %1 %
</source>
        <extracomment>%1: the share of games won, in percent, with one decimal.</extracomment>
        <translation>Доля побед: %1 %
</translation>
    </message>
    <message>
        <source>Current winning streak: %1    Longest: %2
</source>
        <translation>Текущая серия побед: %1    Самая длинная: %2
</translation>
    </message>
    <message>
        <source>Best time: %1 seconds    Average: %2 seconds</source>
        <translation>Лучшее время: %1 сек.    Среднее: %2 сек.</translation>
    </message>
    <message>
        <source>Best time: none    Average: none</source>
        <translation>Лучшее время: нет    Среднее: нет</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Column headers of the list of won games.</extracomment>
        <translation>Игра</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>3BV</source>
        <translation>3BV</translation>
    </message>
    <message>
        <source>3BV/s</source>
        <translation>3BV/s</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Сбросить</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Reset the statistics of %1 for &quot;%2&quot;?</source>
        <extracomment>%1: the player&apos;s name; %2: the tab&apos;s name (Beginner, ..., WAD).</extracomment>
        <translation>Сбросить статистику игрока %1 для «%2»?</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Новичок</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Любитель</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Профессионал</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Особый</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Повтор</translation>
    </message>
    <message>
        <source>WAD</source>
        <translation>WAD</translation>
    </message>
</context>
<context>
    <name>TfrmSystemtray</name>
    <message>
        <source>Executable files (*.exe, *.dll)</source>
        <translation>Исполняемые файлы (*.exe, *.dll)</translation>
    </message>
    <message>
        <source>Icon files (*.ico)</source>
        <translation>Файлы значков (*.ico)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Все файлы (*.*)</translation>
    </message>
    <message>
        <source>System tray options</source>
        <translation>Параметры системного лотка</translation>
    </message>
    <message>
        <source>Tray icon</source>
        <translation>Значок в лотке</translation>
    </message>
    <message>
        <source>Use default icon</source>
        <translation>Стандартный значок</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Display status text</source>
        <translation>Показывать состояние</translation>
    </message>
    <message>
        <source>Right click closes Kestrove</source>
        <translation>Правый щелчок закрывает Kestrove</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>(no icon: the game&apos;s own is used)</source>
        <translation>(нет значка: используется значок игры)</translation>
    </message>
</context>
</TS>
