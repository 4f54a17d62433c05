<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>TAnalysis</name>
    <message>
        <source>NOT SAVED - The field is actually solved [%1, %2]</source>
        <extracomment>Loss report; %1, %2: column and row of a cell that could be opened safely.</extracomment>
        <translation>NICHT GERETTET - Das Feld war eindeutig lösbar [%1, %2]</translation>
    </message>
    <message>
        <source>NOT SAVED - You could solve indirectly [%1, %2]</source>
        <extracomment>Loss report; %1, %2: column and row of a cell that could be opened safely.</extracomment>
        <translation>NICHT GERETTET - Sie hätten indirekt lösen können [%1, %2]</translation>
    </message>
    <message>
        <source>NOT SAVED - You could solve using the number of mines left</source>
        <translation>NICHT GERETTET - Sie hätten mit der Zahl der übrigen Minen lösen können</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>TGame</name>
    <message>
        <source>Paused</source>
        <extracomment>Status bar, short: the game is paused.</extracomment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>H:%1</source>
        <extracomment>Status bar, short: the best (&quot;high score&quot;) time in seconds of this level.</extracomment>
        <translation>B:%1</translation>
    </message>
    <message>
        <source>L:%1</source>
        <extracomment>Status bar, short: the last game&apos;s time in seconds.</extracomment>
        <translation>L:%1</translation>
    </message>
    <message>
        <source>Replay</source>
        <extracomment>Status bar, short: this game replays the last board (not ranked).</extracomment>
        <translation>Wdh.</translation>
    </message>
    <message>
        <source>Guess?</source>
        <extracomment>Status bar, short: this board may need a guess.</extracomment>
        <translation>Raten?</translation>
    </message>
    <message>
        <source>Eff: %1% (%2)</source>
        <extracomment>Status bar: this game&apos;s efficiency in percent (%1) and the last game&apos;s (%2).</extracomment>
        <translation>Eff: %1% (%2)</translation>
    </message>
    <message>
        <source>ETA: %1 (%2)</source>
        <extracomment>Status bar: estimated seconds to finish (%1, three digits) and the last estimate (%2).</extracomment>
        <translation>Prognose: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 - Time :%2 Mines: %3 Eff: %4 ETA: %5</source>
        <extracomment>The tray icon&apos;s tooltip: %1 the player&apos;s name, %2 seconds played, %3 mines left, %4 efficiency in percent, %5 estimated seconds to finish.</extracomment>
        <translation>%1 - Zeit: %2 Minen: %3 Eff: %4 Prognose: %5</translation>
    </message>
</context>
<context>
    <name>TProgressWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 of %2 players</source>
        <translation>%1 von %2 Spielern</translation>
    </message>
</context>
<context>
    <name>TStatisticsChart</name>
    <message>
        <source>No game won yet</source>
        <translation>Noch kein Spiel gewonnen</translation>
    </message>
    <message>
        <source>Won games, oldest first</source>
        <translation>Gewonnene Spiele, älteste zuerst</translation>
    </message>
    <message>
        <source>● Time (seconds)</source>
        <translation>● Zeit (Sekunden)</translation>
    </message>
    <message>
        <source>3BV/s ■</source>
        <translation>3BV/s ■</translation>
    </message>
    <message>
        <source>Best %1 s</source>
        <translation>Beste %1 s</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>Kestrove 2000, version 1.0</source>
        <translation>Kestrove 2000, Version 1.0</translation>
    </message>
    <message>
        <source>Written by the Kestrove 2000 team</source>
        <translation>Geschrieben vom Team von Kestrove 2000</translation>
    </message>
    <message>
        <source>Copyright (c) 2000, licence GPL 3 or later</source>
        <translation>Copyright (c) 2000, Lizenz GPL 3 oder neuer</translation>
    </message>
    <message>
        <source>Clear the field without setting off a mine:</source>
        <translation>Räumen Sie das Feld, ohne Minen auszulösen:</translation>
    </message>
    <message>
        <source>think before you click, and when no safe move</source>
        <translation>Erst denken, dann klicken. Bleibt kein sicherer</translation>
    </message>
    <message>
        <source>is left, the game may save you. Good luck!</source>
        <translation>Zug, kann das Spiel Sie retten. Viel Glück!</translation>
    </message>
    <message>
        <source>Thanks to:</source>
        <translation>Dank an:</translation>
    </message>
    <message>
        <source>the old puzzle of hidden mines, for the rules;</source>
        <translation>das alte Minenrätsel, für die Regeln;</translation>
    </message>
    <message>
        <source>our own pixel art and synthesized sounds;</source>
        <translation>eigene Pixelgrafik und synthetische Klänge;</translation>
    </message>
    <message>
        <source>Qt, SDL and the X Window System.</source>
        <translation>Qt, SDL und das X Window System.</translation>
    </message>
    <message>
        <source>About Kestrove 2000</source>
        <translation>Über Kestrove 2000</translation>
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
        <translation>Eigenes Spielfeld</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Höhe:</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Breite:</translation>
    </message>
    <message>
        <source>&amp;Mines:</source>
        <translation>&amp;Minen:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Reset to begginer</source>
        <translation>Zurücksetzen auf Anfänger</translation>
    </message>
    <message>
        <source>Reset to intermediate</source>
        <translation>Zurücksetzen auf Fortgeschrittene</translation>
    </message>
    <message>
        <source>Reset to expert</source>
        <translation>Zurücksetzen auf Experte</translation>
    </message>
    <message>
        <source>Field is too big for the current screen resolution.</source>
        <translation>Das Spielfeld ist zu groß für die aktuelle Bildschirmauflösung.</translation>
    </message>
</context>
<context>
    <name>TfrmHelp</name>
    <message>
        <source>Kestrove Help</source>
        <translation>Kestrove-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
</context>
<context>
    <name>TfrmMAP</name>
    <message>
        <source>Select MAP</source>
        <translation>Karte wählen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Congratulations!<byte value="xd"/>
You have a hi score no. %1</source>
        <extracomment>%1: the place (1 to 5) in the level&apos;s best times.</extracomment>
        <translation>Herzlichen Glückwunsch!<byte value="xd"/>
Sie belegen Platz %1 der Bestzeiten.</translation>
    </message>
    <message>
        <source>INI files</source>
        <translation>INI-Dateien</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Exporting players</source>
        <translation>Spieler werden exportiert</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was not found: no players were imported from it.</source>
        <extracomment>%1: the file&apos;s full path.</extracomment>
        <translation>Die Datei „%1“ wurde nicht gefunden: Es wurden keine Spieler daraus importiert.</translation>
    </message>
    <message>
        <source>Importing players</source>
        <translation>Spieler werden importiert</translation>
    </message>
    <message>
        <source>Eff: 90%</source>
        <extracomment>Status bar before the first second of play: efficiency in percent.</extracomment>
        <translation>Eff: 90%</translation>
    </message>
    <message>
        <source>ETA: 999</source>
        <extracomment>Status bar before the first second of play: estimated seconds left.</extracomment>
        <translation>Prognose: 999</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Replay this board</source>
        <translation>Dieses Spielfeld &amp;wiederholen</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Change &amp;player...</source>
        <translation>&amp;Spieler wechseln...</translation>
    </message>
    <message>
        <source>&amp;Open WAD...</source>
        <translation>WAD ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Clo&amp;se WAD</source>
        <translation>WAD s&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Dump DEBUG file</source>
        <translation>DEBUG-Datei sch&amp;reiben</translation>
    </message>
    <message>
        <source>&amp;Load DEBUG file</source>
        <translation>DEBUG-Datei &amp;laden</translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>&amp;Anfänger</translation>
    </message>
    <message>
        <source>&amp;Intermediate</source>
        <translation>F&amp;ortgeschrittene</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Experte</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>Ben&amp;utzerdefiniert...</translation>
    </message>
    <message>
        <source>&amp;Marks (?)</source>
        <translation>&amp;Markierungen (?)</translation>
    </message>
    <message>
        <source>Best &amp;Times...</source>
        <translation>Bes&amp;tzeiten...</translation>
    </message>
    <message>
        <source>St&amp;atistics...</source>
        <translation>Stat&amp;istik...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Skins...</source>
        <translation>&amp;Skins...</translation>
    </message>
    <message>
        <source>Soun&amp;d...</source>
        <translation>So&amp;und...</translation>
    </message>
    <message>
        <source>System &amp;tray...</source>
        <translation>&amp;Infobereich...</translation>
    </message>
    <message>
        <source>Double&amp;click for new game</source>
        <translation>&amp;Doppelklick für neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Always on top</source>
        <translation>Immer im &amp;Vordergrund</translation>
    </message>
    <message>
        <source>Center &amp;window</source>
        <translation>Fenster zen&amp;trieren</translation>
    </message>
    <message>
        <source>Show status &amp;bar</source>
        <translation>Status&amp;leiste anzeigen</translation>
    </message>
    <message>
        <source>&amp;Open 5% on start</source>
        <translation>5% beim Start ö&amp;ffnen</translation>
    </message>
    <message>
        <source>E&amp;rror correction</source>
        <translation>Fehler&amp;korrektur</translation>
    </message>
    <message>
        <source>Sa&amp;ve if not solveable</source>
        <translation>&amp;Retten, wenn nicht lösbar</translation>
    </message>
    <message>
        <source>&amp;No guessing</source>
        <translation>&amp;Ohne Raten</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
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
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Export players data...</source>
        <translation>Spielerdaten &amp;exportieren...</translation>
    </message>
    <message>
        <source>&amp;Import players data...</source>
        <translation>Spielerdaten im&amp;portieren...</translation>
    </message>
    <message>
        <source>Configure mouse...</source>
        <translation>Maus einrichten...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Hilfethemen</translation>
    </message>
    <message>
        <source>&amp;About Kestrove</source>
        <translation>Ü&amp;ber Kestrove</translation>
    </message>
    <message>
        <source>%1 - Kestrove</source>
        <extracomment>The main window&apos;s caption while a player plays; %1: the player&apos;s name.</extracomment>
        <translation>%1 - Kestrove</translation>
    </message>
    <message>
        <source>The help text &quot;%1&quot; was not found in the current folder nor in the game&apos;s folders (%2).</source>
        <extracomment>%1: the help file&apos;s name; %2: the folders searched, comma-separated.</extracomment>
        <translation>Der Hilfetext „%1“ wurde weder im aktuellen Ordner noch in den Ordnern des Spiels (%2) gefunden.</translation>
    </message>
    <message>
        <source>The help text &quot;%1&quot; could not be read.</source>
        <translation>Der Hilfetext „%1“ konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>No mouse settings program was found. Install the settings of your desktop (for example gnome-control-center, xfce4-mouse-settings or lxinput) to set the pointer here.</source>
        <translation>Es wurde kein Programm für die Mauseinstellungen gefunden. Installieren Sie die Einstellungen Ihrer Arbeitsumgebung (zum Beispiel gnome-control-center, xfce4-mouse-settings oder lxinput), um den Mauszeiger hier einzustellen.</translation>
    </message>
    <message>
        <source>The mouse settings program &quot;%1&quot; could not be started.</source>
        <translation>Das Programm für die Mauseinstellungen „%1“ konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Invalid %1 bitmap, defaults loaded.</source>
        <extracomment>%1: the skin file&apos;s name, e.g. TILES.BMP.</extracomment>
        <translation>Ungültige Bitmap %1, Standardbilder geladen.</translation>
    </message>
    <message>
        <source>Open WAD file</source>
        <translation>WAD-Datei öffnen</translation>
    </message>
    <message>
        <source>WAD files</source>
        <translation>WAD-Dateien</translation>
    </message>
</context>
<context>
    <name>TfrmScore</name>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>Average : %1 seconds</source>
        <translation>Durchschnitt: %1 Sekunden</translation>
    </message>
    <message>
        <source>Hi Scores</source>
        <translation>Bestzeiten</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Anfänger</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Fortgeschrittene</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Spieler:</translation>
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
        <translation>Spieler wählen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete player %1</source>
        <extracomment>%1: the player&apos;s name; the sentence has no full stop.</extracomment>
        <translation>Möchten Sie den Spieler %1 wirklich löschen</translation>
    </message>
</context>
<context>
    <name>TfrmSkins</name>
    <message>
        <source>Skins</source>
        <translation>Skins</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TfrmSound</name>
    <message>
        <source>Start game</source>
        <translation>Spielstart</translation>
    </message>
    <message>
        <source>No way</source>
        <translation>Geht nicht</translation>
    </message>
    <message>
        <source>Set mine</source>
        <translation>Mine setzen</translation>
    </message>
    <message>
        <source>Single click</source>
        <translation>Einzelklick</translation>
    </message>
    <message>
        <source>Double click</source>
        <translation>Doppelklick</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>Tod</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>Bestzeiten</translation>
    </message>
    <message>
        <source>Victory</source>
        <translation>Sieg</translation>
    </message>
    <message>
        <source>Enable sounds</source>
        <translation>Klänge einschalten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sound</translation>
    </message>
</context>
<context>
    <name>TfrmStatistics</name>
    <message>
        <source>Games played: %1
</source>
        <translation>Gespielte Spiele: %1
</translation>
    </message>
    <message>
        <source>Won: %1    Lost: %2
</source>
        <translation>Gewonnen: %1    Verloren: %2
</translation>
    </message>
    <message>
        <source>Win rate: %1 %
</source>
        <extracomment>%1: the share of games won, in percent, with one decimal.</extracomment>
        <translation>Gewinnquote: %1 %
</translation>
    </message>
    <message>
        <source>Current winning streak: %1    Longest: %2
</source>
        <translation>Aktuelle Siegesserie: %1    Längste: %2
</translation>
    </message>
    <message>
        <source>Best time: %1 seconds    Average: %2 seconds</source>
        <translation>Bestzeit: %1 Sekunden    Durchschnitt: %2 Sekunden</translation>
    </message>
    <message>
        <source>Best time: none    Average: none</source>
        <translation>Bestzeit: keine    Durchschnitt: keiner</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Column headers of the list of won games.</extracomment>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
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
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Reset the statistics of %1 for &quot;%2&quot;?</source>
        <extracomment>%1: the player&apos;s name; %2: the tab&apos;s name (Beginner, ..., WAD).</extracomment>
        <translation>Die Statistik von %1 für „%2“ zurücksetzen?</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Anfänger</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Fortgeschrittene</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Wiederholung</translation>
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
        <translation>Ausführbare Dateien (*.exe, *.dll)</translation>
    </message>
    <message>
        <source>Icon files (*.ico)</source>
        <translation>Symboldateien (*.ico)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>System tray options</source>
        <translation>Optionen für den Infobereich</translation>
    </message>
    <message>
        <source>Tray icon</source>
        <translation>Symbol im Infobereich</translation>
    </message>
    <message>
        <source>Use default icon</source>
        <translation>Standardsymbol verwenden</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Display status text</source>
        <translation>Statustext anzeigen</translation>
    </message>
    <message>
        <source>Right click closes Kestrove</source>
        <translation>Rechtsklick beendet Kestrove</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>(no icon: the game&apos;s own is used)</source>
        <translation>(kein Symbol: das eigene des Spiels wird verwendet)</translation>
    </message>
</context>
</TS>
