<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>TAnalysis</name>
    <message>
        <source>NOT SAVED - The field is actually solved [%1, %2]</source>
        <extracomment>Loss report; %1, %2: column and row of a cell that could be opened safely.</extracomment>
        <translation>NEZACHRÁNĚNO - Plochu šlo ve skutečnosti vyřešit [%1, %2]</translation>
    </message>
    <message>
        <source>NOT SAVED - You could solve indirectly [%1, %2]</source>
        <extracomment>Loss report; %1, %2: column and row of a cell that could be opened safely.</extracomment>
        <translation>NEZACHRÁNĚNO - Šlo to vyřešit nepřímo [%1, %2]</translation>
    </message>
    <message>
        <source>NOT SAVED - You could solve using the number of mines left</source>
        <translation>NEZACHRÁNĚNO - Šlo to vyřešit pomocí počtu zbývajících min</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Došlo k neočekávané chybě.</translation>
    </message>
</context>
<context>
    <name>TGame</name>
    <message>
        <source>Paused</source>
        <extracomment>Status bar, short: the game is paused.</extracomment>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>H:%1</source>
        <extracomment>Status bar, short: the best (&quot;high score&quot;) time in seconds of this level.</extracomment>
        <translation>R:%1</translation>
    </message>
    <message>
        <source>L:%1</source>
        <extracomment>Status bar, short: the last game&apos;s time in seconds.</extracomment>
        <translation>P:%1</translation>
    </message>
    <message>
        <source>Replay</source>
        <extracomment>Status bar, short: this game replays the last board (not ranked).</extracomment>
        <translation>Opakování</translation>
    </message>
    <message>
        <source>Guess?</source>
        <extracomment>Status bar, short: this board may need a guess.</extracomment>
        <translation>Hádat?</translation>
    </message>
    <message>
        <source>Eff: %1% (%2)</source>
        <extracomment>Status bar: this game&apos;s efficiency in percent (%1) and the last game&apos;s (%2).</extracomment>
        <translation>Ef: %1% (%2)</translation>
    </message>
    <message>
        <source>ETA: %1 (%2)</source>
        <extracomment>Status bar: estimated seconds to finish (%1, three digits) and the last estimate (%2).</extracomment>
        <translation>Odh: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 - Time :%2 Mines: %3 Eff: %4 ETA: %5</source>
        <extracomment>The tray icon&apos;s tooltip: %1 the player&apos;s name, %2 seconds played, %3 mines left, %4 efficiency in percent, %5 estimated seconds to finish.</extracomment>
        <translation>%1 - Čas: %2 Miny: %3 Ef: %4 Odh: %5</translation>
    </message>
</context>
<context>
    <name>TProgressWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>%1 of %2 players</source>
        <translation>%1 z %2 hráčů</translation>
    </message>
</context>
<context>
    <name>TStatisticsChart</name>
    <message>
        <source>No game won yet</source>
        <translation>Zatím žádná vyhraná hra</translation>
    </message>
    <message>
        <source>Won games, oldest first</source>
        <translation>Vyhrané hry, od nejstarší</translation>
    </message>
    <message>
        <source>● Time (seconds)</source>
        <translation>● Čas (sekundy)</translation>
    </message>
    <message>
        <source>3BV/s ■</source>
        <translation>3BV/s ■</translation>
    </message>
    <message>
        <source>Best %1 s</source>
        <translation>Nejlepší %1 s</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>Kestrove 2000, version 1.0</source>
        <translation>Kestrove 2000, verze 1.0</translation>
    </message>
    <message>
        <source>Written by the Kestrove 2000 team</source>
        <translation>Napsal tým Kestrove 2000</translation>
    </message>
    <message>
        <source>Copyright (c) 2000, licence GPL 3 or later</source>
        <translation>Copyright (c) 2000, licence GPL 3 nebo novější</translation>
    </message>
    <message>
        <source>Clear the field without setting off a mine:</source>
        <translation>Vyčistěte plochu a nešlápněte přitom na minu:</translation>
    </message>
    <message>
        <source>think before you click, and when no safe move</source>
        <translation>myslete, než kliknete, a když nezbývá žádný</translation>
    </message>
    <message>
        <source>is left, the game may save you. Good luck!</source>
        <translation>bezpečný tah, hra vás zachrání. Hodně štěstí!</translation>
    </message>
    <message>
        <source>Thanks to:</source>
        <translation>Poděkování:</translation>
    </message>
    <message>
        <source>the old puzzle of hidden mines, for the rules;</source>
        <translation>staré hádance o skrytých minách, za pravidla;</translation>
    </message>
    <message>
        <source>our own pixel art and synthesized sounds;</source>
        <translation>naší pixelové grafice a syntetickým zvukům;</translation>
    </message>
    <message>
        <source>Qt, SDL and the X Window System.</source>
        <translation>Qt, SDL a X Window System.</translation>
    </message>
    <message>
        <source>About Kestrove 2000</source>
        <translation>O hře Kestrove 2000</translation>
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
        <translation>Vlastní plocha</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Výška:</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>Šíř&amp;ka:</translation>
    </message>
    <message>
        <source>&amp;Mines:</source>
        <translation>&amp;Miny:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Reset to begginer</source>
        <translation>Obnovit: Začátečník</translation>
    </message>
    <message>
        <source>Reset to intermediate</source>
        <translation>Obnovit: Pokročilý</translation>
    </message>
    <message>
        <source>Reset to expert</source>
        <translation>Obnovit: Expert</translation>
    </message>
    <message>
        <source>Field is too big for the current screen resolution.</source>
        <translation>Plocha je pro současné rozlišení obrazovky příliš velká.</translation>
    </message>
</context>
<context>
    <name>TfrmHelp</name>
    <message>
        <source>Kestrove Help</source>
        <translation>Nápověda Kestrove</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Hledat:</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nenalezeno</translation>
    </message>
</context>
<context>
    <name>TfrmMAP</name>
    <message>
        <source>Select MAP</source>
        <translation>Vyberte mapu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Congratulations!<byte value="xd"/>
You have a hi score no. %1</source>
        <extracomment>%1: the place (1 to 5) in the level&apos;s best times.</extracomment>
        <translation>Gratulujeme!<byte value="xd"/>
Máte nejlepší čas – %1. místo</translation>
    </message>
    <message>
        <source>INI files</source>
        <translation>Soubory INI</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Všechny soubory</translation>
    </message>
    <message>
        <source>Exporting players</source>
        <translation>Exportují se hráči</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was not found: no players were imported from it.</source>
        <extracomment>%1: the file&apos;s full path.</extracomment>
        <translation>Soubor „%1“ nebyl nalezen: nebyli z něj importováni žádní hráči.</translation>
    </message>
    <message>
        <source>Importing players</source>
        <translation>Importují se hráči</translation>
    </message>
    <message>
        <source>Eff: 90%</source>
        <extracomment>Status bar before the first second of play: efficiency in percent.</extracomment>
        <translation>Ef: 90%</translation>
    </message>
    <message>
        <source>ETA: 999</source>
        <extracomment>Status bar before the first second of play: estimated seconds left.</extracomment>
        <translation>Odh: 999</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Hra</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nová hra</translation>
    </message>
    <message>
        <source>&amp;Replay this board</source>
        <translation>Hrát znovu tuto &amp;plochu</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>Pozastavi&amp;t</translation>
    </message>
    <message>
        <source>Change &amp;player...</source>
        <translation>Změnit &amp;hráče...</translation>
    </message>
    <message>
        <source>&amp;Open WAD...</source>
        <translation>&amp;Otevřít WAD...</translation>
    </message>
    <message>
        <source>Clo&amp;se WAD</source>
        <translation>Za&amp;vřít WAD</translation>
    </message>
    <message>
        <source>&amp;Dump DEBUG file</source>
        <translation>&amp;Uložit soubor DEBUG</translation>
    </message>
    <message>
        <source>&amp;Load DEBUG file</source>
        <translation>Načíst soubor &amp;DEBUG</translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>&amp;Začátečník</translation>
    </message>
    <message>
        <source>&amp;Intermediate</source>
        <translation>Po&amp;kročilý</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Expert</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>V&amp;lastní...</translation>
    </message>
    <message>
        <source>&amp;Marks (?)</source>
        <translation>Ot&amp;azníky (?)</translation>
    </message>
    <message>
        <source>Best &amp;Times...</source>
        <translation>Nejlepší ča&amp;sy...</translation>
    </message>
    <message>
        <source>St&amp;atistics...</source>
        <translation>Stat&amp;istiky...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Kone&amp;c</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Možnosti</translation>
    </message>
    <message>
        <source>&amp;Skins...</source>
        <translation>&amp;Vzhledy...</translation>
    </message>
    <message>
        <source>Soun&amp;d...</source>
        <translation>&amp;Zvuky...</translation>
    </message>
    <message>
        <source>System &amp;tray...</source>
        <translation>&amp;Oznamovací oblast...</translation>
    </message>
    <message>
        <source>Double&amp;click for new game</source>
        <translation>Nová hra dvoj&amp;klikem</translation>
    </message>
    <message>
        <source>&amp;Always on top</source>
        <translation>Vždy &amp;navrchu</translation>
    </message>
    <message>
        <source>Center &amp;window</source>
        <translation>Okno &amp;uprostřed</translation>
    </message>
    <message>
        <source>Show status &amp;bar</source>
        <translation>Zobrazit stavový řá&amp;dek</translation>
    </message>
    <message>
        <source>&amp;Open 5% on start</source>
        <translation>Odkrýt &amp;5 % na začátku</translation>
    </message>
    <message>
        <source>E&amp;rror correction</source>
        <translation>Oprava &amp;chyb</translation>
    </message>
    <message>
        <source>Sa&amp;ve if not solveable</source>
        <translation>Zách&amp;rana, když nelze řešit</translation>
    </message>
    <message>
        <source>&amp;No guessing</source>
        <translation>&amp;Bez hádání</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>Zvě&amp;tšení</translation>
    </message>
    <message>
        <source>&amp;100%</source>
        <translation>&amp;100 %</translation>
    </message>
    <message>
        <source>&amp;200%</source>
        <translation>&amp;200 %</translation>
    </message>
    <message>
        <source>&amp;300%</source>
        <translation>&amp;300 %</translation>
    </message>
    <message>
        <source>&amp;400%</source>
        <translation>&amp;400 %</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Z&amp;většit</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Z&amp;menšit</translation>
    </message>
    <message>
        <source>&amp;Export players data...</source>
        <translation>&amp;Exportovat data hráčů...</translation>
    </message>
    <message>
        <source>&amp;Import players data...</source>
        <translation>&amp;Importovat data hráčů...</translation>
    </message>
    <message>
        <source>Configure mouse...</source>
        <translation>Nastavení myši...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Obsah nápovědy</translation>
    </message>
    <message>
        <source>&amp;About Kestrove</source>
        <translation>O &amp;hře Kestrove</translation>
    </message>
    <message>
        <source>%1 - Kestrove</source>
        <extracomment>The main window&apos;s caption while a player plays; %1: the player&apos;s name.</extracomment>
        <translation>%1 - Kestrove</translation>
    </message>
    <message>
        <source>The help text &quot;%1&quot; was not found in the current folder nor in the game&apos;s folders (%2).</source>
        <extracomment>%1: the help file&apos;s name; %2: the folders searched, comma-separated.</extracomment>
        <translation>Text nápovědy „%1“ nebyl nalezen v aktuální složce ani ve složkách hry (%2).</translation>
    </message>
    <message>
        <source>The help text &quot;%1&quot; could not be read.</source>
        <translation>Text nápovědy „%1“ nelze přečíst.</translation>
    </message>
    <message>
        <source>No mouse settings program was found. Install the settings of your desktop (for example gnome-control-center, xfce4-mouse-settings or lxinput) to set the pointer here.</source>
        <translation>Nebyl nalezen žádný program pro nastavení myši. Nainstalujte nastavení svého pracovního prostředí (například gnome-control-center, xfce4-mouse-settings nebo lxinput), abyste zde mohli nastavit ukazatel.</translation>
    </message>
    <message>
        <source>The mouse settings program &quot;%1&quot; could not be started.</source>
        <translation>Program pro nastavení myši „%1“ nelze spustit.</translation>
    </message>
    <message>
        <source>Invalid %1 bitmap, defaults loaded.</source>
        <extracomment>%1: the skin file&apos;s name, e.g. TILES.BMP.</extracomment>
        <translation>Neplatná bitmapa %1, načtena výchozí.</translation>
    </message>
    <message>
        <source>Open WAD file</source>
        <translation>Otevřít soubor WAD</translation>
    </message>
    <message>
        <source>WAD files</source>
        <translation>Soubory WAD</translation>
    </message>
</context>
<context>
    <name>TfrmScore</name>
    <message>
        <source>%1 seconds</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Average : %1 seconds</source>
        <translation>Průměr: %1 s</translation>
    </message>
    <message>
        <source>Hi Scores</source>
        <translation>Nejlepší časy</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Začátečník</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Pokročilý</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Hráč:</translation>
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
        <translation>Vyberte hráče</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Are you sure you want to delete player %1</source>
        <extracomment>%1: the player&apos;s name; the sentence has no full stop.</extracomment>
        <translation>Opravdu chcete smazat hráče %1?</translation>
    </message>
</context>
<context>
    <name>TfrmSkins</name>
    <message>
        <source>Skins</source>
        <translation>Vzhledy</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>TfrmSound</name>
    <message>
        <source>Start game</source>
        <translation>Začátek hry</translation>
    </message>
    <message>
        <source>No way</source>
        <translation>Odmítnutí</translation>
    </message>
    <message>
        <source>Set mine</source>
        <translation>Položení vlajky</translation>
    </message>
    <message>
        <source>Single click</source>
        <translation>Odkrytí políčka</translation>
    </message>
    <message>
        <source>Double click</source>
        <translation>Odkrytí oblasti</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>Smrt</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>Nejlepší čas</translation>
    </message>
    <message>
        <source>Victory</source>
        <translation>Vítězství</translation>
    </message>
    <message>
        <source>Enable sounds</source>
        <translation>Zapnout zvuky</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Zvuky</translation>
    </message>
</context>
<context>
    <name>TfrmStatistics</name>
    <message>
        <source>Games played: %1
</source>
        <translation>Odehrané hry: %1
</translation>
    </message>
    <message>
        <source>Won: %1    Lost: %2
</source>
        <translation>Výhry: %1    Prohry: %2
</translation>
    </message>
    <message>
        <source>Win rate: %1 %
</source>
        <extracomment>%1: the share of games won, in percent, with one decimal.</extracomment>
        <translation>Podíl výher: %1 %
</translation>
    </message>
    <message>
        <source>Current winning streak: %1    Longest: %2
</source>
        <translation>Aktuální série výher: %1    Nejdelší: %2
</translation>
    </message>
    <message>
        <source>Best time: %1 seconds    Average: %2 seconds</source>
        <translation>Nejlepší čas: %1 s    Průměr: %2 s</translation>
    </message>
    <message>
        <source>Best time: none    Average: none</source>
        <translation>Nejlepší čas: žádný    Průměr: žádný</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiky</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Column headers of the list of won games.</extracomment>
        <translation>Hra</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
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
        <translation>&amp;Vynulovat</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Reset the statistics of %1 for &quot;%2&quot;?</source>
        <extracomment>%1: the player&apos;s name; %2: the tab&apos;s name (Beginner, ..., WAD).</extracomment>
        <translation>Vynulovat statistiky hráče %1 pro „%2“?</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Začátečník</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Pokročilý</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Opakování</translation>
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
        <translation>Spustitelné soubory (*.exe, *.dll)</translation>
    </message>
    <message>
        <source>Icon files (*.ico)</source>
        <translation>Soubory ikon (*.ico)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Všechny soubory (*.*)</translation>
    </message>
    <message>
        <source>System tray options</source>
        <translation>Možnosti oznamovací oblasti</translation>
    </message>
    <message>
        <source>Tray icon</source>
        <translation>Ikona v oznamovací oblasti</translation>
    </message>
    <message>
        <source>Use default icon</source>
        <translation>Použít výchozí ikonu</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procházet</translation>
    </message>
    <message>
        <source>Display status text</source>
        <translation>Zobrazit stav hry</translation>
    </message>
    <message>
        <source>Right click closes Kestrove</source>
        <translation>Pravý klik zavře Kestrove</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>(no icon: the game&apos;s own is used)</source>
        <translation>(bez ikony: použije se ikona hry)</translation>
    </message>
</context>
</TS>
