<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>TAnalysis</name>
    <message>
        <source>NOT SAVED - The field is actually solved [%1, %2]</source>
        <extracomment>Loss report; %1, %2: column and row of a cell that could be opened safely.</extracomment>
        <translation>НЕ ВРЯТОВАНО - Насправді поле розв&apos;язне [%1, %2]</translation>
    </message>
    <message>
        <source>NOT SAVED - You could solve indirectly [%1, %2]</source>
        <extracomment>Loss report; %1, %2: column and row of a cell that could be opened safely.</extracomment>
        <translation>НЕ ВРЯТОВАНО - Можна було розв&apos;язати опосередковано [%1, %2]</translation>
    </message>
    <message>
        <source>NOT SAVED - You could solve using the number of mines left</source>
        <translation>НЕ ВРЯТОВАНО - Можна було розв&apos;язати за кількістю мін, що лишилися</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Сталася неочікувана помилка.</translation>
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
        <translation>О:%1</translation>
    </message>
    <message>
        <source>Replay</source>
        <extracomment>Status bar, short: this game replays the last board (not ranked).</extracomment>
        <translation>Повтор</translation>
    </message>
    <message>
        <source>Guess?</source>
        <extracomment>Status bar, short: this board may need a guess.</extracomment>
        <translation>Ризик?</translation>
    </message>
    <message>
        <source>Eff: %1% (%2)</source>
        <extracomment>Status bar: this game&apos;s efficiency in percent (%1) and the last game&apos;s (%2).</extracomment>
        <translation>ККД: %1% (%2)</translation>
    </message>
    <message>
        <source>ETA: %1 (%2)</source>
        <extracomment>Status bar: estimated seconds to finish (%1, three digits) and the last estimate (%2).</extracomment>
        <translation>Прогноз: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 - Time :%2 Mines: %3 Eff: %4 ETA: %5</source>
        <extracomment>The tray icon&apos;s tooltip: %1 the player&apos;s name, %2 seconds played, %3 mines left, %4 efficiency in percent, %5 estimated seconds to finish.</extracomment>
        <translation>%1 - Час: %2 Міни: %3 ККД: %4 Прогноз: %5</translation>
    </message>
</context>
<context>
    <name>TProgressWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>%1 of %2 players</source>
        <translation>%1 з %2 гравців</translation>
    </message>
</context>
<context>
    <name>TStatisticsChart</name>
    <message>
        <source>No game won yet</source>
        <translation>Ще немає виграних ігор</translation>
    </message>
    <message>
        <source>Won games, oldest first</source>
        <translation>Виграні ігри, від найдавнішої</translation>
    </message>
    <message>
        <source>● Time (seconds)</source>
        <translation>● Час (секунди)</translation>
    </message>
    <message>
        <source>3BV/s ■</source>
        <translation>3BV/с ■</translation>
    </message>
    <message>
        <source>Best %1 s</source>
        <translation>Рекорд %1 с</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>Kestrove 2000, version 1.0</source>
        <translation>Kestrove 2000, версія 1.0</translation>
    </message>
    <message>
        <source>Written by the Kestrove 2000 team</source>
        <translation>Створено командою Kestrove 2000</translation>
    </message>
    <message>
        <source>Copyright (c) 2000, licence GPL 3 or later</source>
        <translation>Copyright (c) 2000, ліцензія GPL 3 або новіша</translation>
    </message>
    <message>
        <source>Clear the field without setting off a mine:</source>
        <translation>Очистіть поле, не підірвавшись на міні:</translation>
    </message>
    <message>
        <source>think before you click, and when no safe move</source>
        <translation>думайте, перш ніж клацати, а без безпечних</translation>
    </message>
    <message>
        <source>is left, the game may save you. Good luck!</source>
        <translation>ходів гра, можливо, врятує вас. Щасти!</translation>
    </message>
    <message>
        <source>Thanks to:</source>
        <translation>Дякуємо:</translation>
    </message>
    <message>
        <source>the old puzzle of hidden mines, for the rules;</source>
        <translation>давній головоломці з мінами — за правила;</translation>
    </message>
    <message>
        <source>our own pixel art and synthesized sounds;</source>
        <translation>нашій піксельній графіці й синтезу звуків;</translation>
    </message>
    <message>
        <source>Qt, SDL and the X Window System.</source>
        <translation>Qt, SDL і X Window System.</translation>
    </message>
    <message>
        <source>About Kestrove 2000</source>
        <translation>Про Kestrove 2000</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
</context>
<context>
    <name>TfrmCustom</name>
    <message>
        <source>Custom Field</source>
        <translation>Власне поле</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Висота:</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Ширина:</translation>
    </message>
    <message>
        <source>&amp;Mines:</source>
        <translation>&amp;Міни:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Reset to begginer</source>
        <translation>Скинути до: Початківець</translation>
    </message>
    <message>
        <source>Reset to intermediate</source>
        <translation>Скинути до: Середній</translation>
    </message>
    <message>
        <source>Reset to expert</source>
        <translation>Скинути до: Експерт</translation>
    </message>
    <message>
        <source>Field is too big for the current screen resolution.</source>
        <translation>Поле завелике для поточної роздільної здатності екрана.</translation>
    </message>
</context>
<context>
    <name>TfrmHelp</name>
    <message>
        <source>Kestrove Help</source>
        <translation>Довідка Kestrove</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Пошук:</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Не знайдено</translation>
    </message>
</context>
<context>
    <name>TfrmMAP</name>
    <message>
        <source>Select MAP</source>
        <translation>Вибір карти</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Congratulations!<byte value="xd"/>
You have a hi score no. %1</source>
        <extracomment>%1: the place (1 to 5) in the level&apos;s best times.</extracomment>
        <translation>Вітаємо!<byte value="xd"/>
Ви посіли %1-е місце серед рекордів</translation>
    </message>
    <message>
        <source>INI files</source>
        <translation>Файли INI</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Усі файли</translation>
    </message>
    <message>
        <source>Exporting players</source>
        <translation>Експорт гравців</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was not found: no players were imported from it.</source>
        <extracomment>%1: the file&apos;s full path.</extracomment>
        <translation>Файл «%1» не знайдено: з нього не імпортовано жодного гравця.</translation>
    </message>
    <message>
        <source>Importing players</source>
        <translation>Імпорт гравців</translation>
    </message>
    <message>
        <source>Eff: 90%</source>
        <extracomment>Status bar before the first second of play: efficiency in percent.</extracomment>
        <translation>ККД: 90%</translation>
    </message>
    <message>
        <source>ETA: 999</source>
        <extracomment>Status bar before the first second of play: estimated seconds left.</extracomment>
        <translation>Прогноз: 999</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Гра</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Нова гра</translation>
    </message>
    <message>
        <source>&amp;Replay this board</source>
        <translation>Повторити &amp;це поле</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>Па&amp;уза</translation>
    </message>
    <message>
        <source>Change &amp;player...</source>
        <translation>Змінити &amp;гравця...</translation>
    </message>
    <message>
        <source>&amp;Open WAD...</source>
        <translation>Від&amp;крити WAD...</translation>
    </message>
    <message>
        <source>Clo&amp;se WAD</source>
        <translation>&amp;Закрити WAD</translation>
    </message>
    <message>
        <source>&amp;Dump DEBUG file</source>
        <translation>Записати &amp;файл DEBUG</translation>
    </message>
    <message>
        <source>&amp;Load DEBUG file</source>
        <translation>Заван&amp;тажити файл DEBUG</translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>&amp;Початківець</translation>
    </message>
    <message>
        <source>&amp;Intermediate</source>
        <translation>&amp;Середній</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Експерт</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>&amp;Власний...</translation>
    </message>
    <message>
        <source>&amp;Marks (?)</source>
        <translation>&amp;Мітки (?)</translation>
    </message>
    <message>
        <source>Best &amp;Times...</source>
        <translation>&amp;Рекорди...</translation>
    </message>
    <message>
        <source>St&amp;atistics...</source>
        <translation>Ст&amp;атистика...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Ви&amp;хід</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметри</translation>
    </message>
    <message>
        <source>&amp;Skins...</source>
        <translation>&amp;Оформлення...</translation>
    </message>
    <message>
        <source>Soun&amp;d...</source>
        <translation>&amp;Звук...</translation>
    </message>
    <message>
        <source>System &amp;tray...</source>
        <translation>Системний &amp;лоток...</translation>
    </message>
    <message>
        <source>Double&amp;click for new game</source>
        <translation>Нова гра &amp;подвійним клацанням</translation>
    </message>
    <message>
        <source>&amp;Always on top</source>
        <translation>Завжди з&amp;верху</translation>
    </message>
    <message>
        <source>Center &amp;window</source>
        <translation>Вікно по &amp;центру</translation>
    </message>
    <message>
        <source>Show status &amp;bar</source>
        <translation>Показувати рядок &amp;стану</translation>
    </message>
    <message>
        <source>&amp;Open 5% on start</source>
        <translation>Відкривати 5% на по&amp;чатку</translation>
    </message>
    <message>
        <source>E&amp;rror correction</source>
        <translation>&amp;Корекція помилок</translation>
    </message>
    <message>
        <source>Sa&amp;ve if not solveable</source>
        <translation>&amp;Рятувати в нерозв&apos;язних позиціях</translation>
    </message>
    <message>
        <source>&amp;No guessing</source>
        <translation>&amp;Без вгадування</translation>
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
        <translation>&amp;Збільшити</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>З&amp;меншити</translation>
    </message>
    <message>
        <source>&amp;Export players data...</source>
        <translation>&amp;Експорт даних гравців...</translation>
    </message>
    <message>
        <source>&amp;Import players data...</source>
        <translation>&amp;Імпорт даних гравців...</translation>
    </message>
    <message>
        <source>Configure mouse...</source>
        <translation>Налаштувати мишу...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Зміст довідки</translation>
    </message>
    <message>
        <source>&amp;About Kestrove</source>
        <translation>&amp;Про Kestrove</translation>
    </message>
    <message>
        <source>%1 - Kestrove</source>
        <extracomment>The main window&apos;s caption while a player plays; %1: the player&apos;s name.</extracomment>
        <translation>%1 - Kestrove</translation>
    </message>
    <message>
        <source>The help text &quot;%1&quot; was not found in the current folder nor in the game&apos;s folders (%2).</source>
        <extracomment>%1: the help file&apos;s name; %2: the folders searched, comma-separated.</extracomment>
        <translation>Текст довідки «%1» не знайдено ні в поточній теці, ні в теках гри (%2).</translation>
    </message>
    <message>
        <source>The help text &quot;%1&quot; could not be read.</source>
        <translation>Не вдалося прочитати текст довідки «%1».</translation>
    </message>
    <message>
        <source>No mouse settings program was found. Install the settings of your desktop (for example gnome-control-center, xfce4-mouse-settings or lxinput) to set the pointer here.</source>
        <translation>Програму налаштування миші не знайдено. Установіть налаштування вашої стільниці (наприклад, gnome-control-center, xfce4-mouse-settings або lxinput), щоб налаштовувати вказівник звідси.</translation>
    </message>
    <message>
        <source>The mouse settings program &quot;%1&quot; could not be started.</source>
        <translation>Не вдалося запустити програму налаштування миші «%1».</translation>
    </message>
    <message>
        <source>Invalid %1 bitmap, defaults loaded.</source>
        <extracomment>%1: the skin file&apos;s name, e.g. TILES.BMP.</extracomment>
        <translation>Зображення %1 пошкоджене, завантажено типові.</translation>
    </message>
    <message>
        <source>Open WAD file</source>
        <translation>Відкрити файл WAD</translation>
    </message>
    <message>
        <source>WAD files</source>
        <translation>Файли WAD</translation>
    </message>
</context>
<context>
    <name>TfrmScore</name>
    <message>
        <source>%1 seconds</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>Average : %1 seconds</source>
        <translation>Середній час: %1 с</translation>
    </message>
    <message>
        <source>Hi Scores</source>
        <translation>Рекорди</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Початківець</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Середній</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Експерт</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Ім&apos;я:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Гаразд</translation>
    </message>
</context>
<context>
    <name>TfrmSelect</name>
    <message>
        <source>Select player</source>
        <translation>Вибір гравця</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Гаразд</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Are you sure you want to delete player %1</source>
        <extracomment>%1: the player&apos;s name; the sentence has no full stop.</extracomment>
        <translation>Ви справді хочете видалити гравця %1</translation>
    </message>
</context>
<context>
    <name>TfrmSkins</name>
    <message>
        <source>Skins</source>
        <translation>Оформлення</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>TfrmSound</name>
    <message>
        <source>Start game</source>
        <translation>Початок гри</translation>
    </message>
    <message>
        <source>No way</source>
        <translation>Відмова</translation>
    </message>
    <message>
        <source>Set mine</source>
        <translation>Прапорець</translation>
    </message>
    <message>
        <source>Single click</source>
        <translation>Одна клітинка</translation>
    </message>
    <message>
        <source>Double click</source>
        <translation>Область</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>Загибель</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>Рекорд</translation>
    </message>
    <message>
        <source>Victory</source>
        <translation>Перемога</translation>
    </message>
    <message>
        <source>Enable sounds</source>
        <translation>Увімкнути звуки</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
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
        <translation>Зіграно ігор: %1
</translation>
    </message>
    <message>
        <source>Won: %1    Lost: %2
</source>
        <translation>Виграно: %1    Програно: %2
</translation>
    </message>
    <message>
        <source>Win rate: %1 %
</source>
        <extracomment>%1: the share of games won, in percent, with one decimal.</extracomment>
        <translation>Відсоток перемог: %1 %
</translation>
    </message>
    <message>
        <source>Current winning streak: %1    Longest: %2
</source>
        <translation>Поточна серія перемог: %1    Найдовша: %2
</translation>
    </message>
    <message>
        <source>Best time: %1 seconds    Average: %2 seconds</source>
        <translation>Найкращий час: %1 с    Середній: %2 с</translation>
    </message>
    <message>
        <source>Best time: none    Average: none</source>
        <translation>Найкращий час: немає    Середній: немає</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Column headers of the list of won games.</extracomment>
        <translation>Гра</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Час</translation>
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
        <translation>3BV/с</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Скинути</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Гаразд</translation>
    </message>
    <message>
        <source>Reset the statistics of %1 for &quot;%2&quot;?</source>
        <extracomment>%1: the player&apos;s name; %2: the tab&apos;s name (Beginner, ..., WAD).</extracomment>
        <translation>Скинути статистику гравця %1 для «%2»?</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Початківець</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Середній</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Експерт</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Власний</translation>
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
        <translation>Виконувані файли (*.exe, *.dll)</translation>
    </message>
    <message>
        <source>Icon files (*.ico)</source>
        <translation>Файли значків (*.ico)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Усі файли (*.*)</translation>
    </message>
    <message>
        <source>System tray options</source>
        <translation>Параметри системного лотка</translation>
    </message>
    <message>
        <source>Tray icon</source>
        <translation>Значок у лотку</translation>
    </message>
    <message>
        <source>Use default icon</source>
        <translation>Типовий значок</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Огляд</translation>
    </message>
    <message>
        <source>Display status text</source>
        <translation>Показувати стан</translation>
    </message>
    <message>
        <source>Right click closes Kestrove</source>
        <translation>Права кнопка закриває Kestrove</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>(no icon: the game&apos;s own is used)</source>
        <translation>(значка немає: використано значок гри)</translation>
    </message>
</context>
</TS>
