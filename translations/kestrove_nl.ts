<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>TAnalysis</name>
    <message>
        <source>NOT SAVED - The field is actually solved [%1, %2]</source>
        <extracomment>Loss report; %1, %2: column and row of a cell that could be opened safely.</extracomment>
        <translation>NIET GERED - Het veld is eigenlijk opgelost [%1, %2]</translation>
    </message>
    <message>
        <source>NOT SAVED - You could solve indirectly [%1, %2]</source>
        <extracomment>Loss report; %1, %2: column and row of a cell that could be opened safely.</extracomment>
        <translation>NIET GERED - Je kon het indirect oplossen [%1, %2]</translation>
    </message>
    <message>
        <source>NOT SAVED - You could solve using the number of mines left</source>
        <translation>NIET GERED - Je kon het oplossen met het aantal resterende mijnen</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Er is een onverwachte fout opgetreden.</translation>
    </message>
</context>
<context>
    <name>TGame</name>
    <message>
        <source>Paused</source>
        <extracomment>Status bar, short: the game is paused.</extracomment>
        <translation>Gepauzeerd</translation>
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
        <translation>Herhaling</translation>
    </message>
    <message>
        <source>Guess?</source>
        <extracomment>Status bar, short: this board may need a guess.</extracomment>
        <translation>Gokken?</translation>
    </message>
    <message>
        <source>Eff: %1% (%2)</source>
        <extracomment>Status bar: this game&apos;s efficiency in percent (%1) and the last game&apos;s (%2).</extracomment>
        <translation>Eff: %1% (%2)</translation>
    </message>
    <message>
        <source>ETA: %1 (%2)</source>
        <extracomment>Status bar: estimated seconds to finish (%1, three digits) and the last estimate (%2).</extracomment>
        <translation>ETA: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 - Time :%2 Mines: %3 Eff: %4 ETA: %5</source>
        <extracomment>The tray icon&apos;s tooltip: %1 the player&apos;s name, %2 seconds played, %3 mines left, %4 efficiency in percent, %5 estimated seconds to finish.</extracomment>
        <translation>%1 - Tijd: %2 Mijnen: %3 Eff: %4 ETA: %5</translation>
    </message>
</context>
<context>
    <name>TProgressWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>%1 of %2 players</source>
        <translation>%1 van %2 spelers</translation>
    </message>
</context>
<context>
    <name>TStatisticsChart</name>
    <message>
        <source>No game won yet</source>
        <translation>Nog geen spel gewonnen</translation>
    </message>
    <message>
        <source>Won games, oldest first</source>
        <translation>Gewonnen spellen, oudste eerst</translation>
    </message>
    <message>
        <source>● Time (seconds)</source>
        <translation>● Tijd (seconden)</translation>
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
        <translation>Kestrove 2000, versie 1.0</translation>
    </message>
    <message>
        <source>Written by the Kestrove 2000 team</source>
        <translation>Geschreven door het Kestrove 2000-team</translation>
    </message>
    <message>
        <source>Copyright (c) 2000, licence GPL 3 or later</source>
        <translation>Copyright (c) 2000, licentie GPL 3 of later</translation>
    </message>
    <message>
        <source>Clear the field without setting off a mine:</source>
        <translation>Ruim het veld zonder een mijn te raken:</translation>
    </message>
    <message>
        <source>think before you click, and when no safe move</source>
        <translation>denk na voor je klikt, en als er geen veilige</translation>
    </message>
    <message>
        <source>is left, the game may save you. Good luck!</source>
        <translation>zet meer over is, kan het spel je redden. Succes!</translation>
    </message>
    <message>
        <source>Thanks to:</source>
        <translation>Met dank aan:</translation>
    </message>
    <message>
        <source>the old puzzle of hidden mines, for the rules;</source>
        <translation>de oude puzzel van verborgen mijnen, voor de regels;</translation>
    </message>
    <message>
        <source>our own pixel art and synthesized sounds;</source>
        <translation>onze eigen pixelkunst en gesynthetiseerde geluiden;</translation>
    </message>
    <message>
        <source>Qt, SDL and the X Window System.</source>
        <translation>Qt, SDL en het X Window System.</translation>
    </message>
    <message>
        <source>About Kestrove 2000</source>
        <translation>Over Kestrove 2000</translation>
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
        <translation>Aangepast veld</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Hoogte:</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Breedte:</translation>
    </message>
    <message>
        <source>&amp;Mines:</source>
        <translation>&amp;Mijnen:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Reset to begginer</source>
        <translation>Terug naar Beginner</translation>
    </message>
    <message>
        <source>Reset to intermediate</source>
        <translation>Terug naar Gevorderd</translation>
    </message>
    <message>
        <source>Reset to expert</source>
        <translation>Terug naar Expert</translation>
    </message>
    <message>
        <source>Field is too big for the current screen resolution.</source>
        <translation>Het veld is te groot voor de huidige schermresolutie.</translation>
    </message>
</context>
<context>
    <name>TfrmHelp</name>
    <message>
        <source>Kestrove Help</source>
        <translation>Help bij Kestrove</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Zoeken:</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Niet gevonden</translation>
    </message>
</context>
<context>
    <name>TfrmMAP</name>
    <message>
        <source>Select MAP</source>
        <translation>Kaart kiezen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Congratulations!<byte value="xd"/>
You have a hi score no. %1</source>
        <extracomment>%1: the place (1 to 5) in the level&apos;s best times.</extracomment>
        <translation>Gefeliciteerd!<byte value="xd"/>
Je staat op plaats %1 bij de beste tijden</translation>
    </message>
    <message>
        <source>INI files</source>
        <translation>INI-bestanden</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle bestanden</translation>
    </message>
    <message>
        <source>Exporting players</source>
        <translation>Spelers exporteren</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was not found: no players were imported from it.</source>
        <extracomment>%1: the file&apos;s full path.</extracomment>
        <translation>Het bestand "%1" is niet gevonden: er zijn geen spelers uit geïmporteerd.</translation>
    </message>
    <message>
        <source>Importing players</source>
        <translation>Spelers importeren</translation>
    </message>
    <message>
        <source>Eff: 90%</source>
        <extracomment>Status bar before the first second of play: efficiency in percent.</extracomment>
        <translation>Eff: 90%</translation>
    </message>
    <message>
        <source>ETA: 999</source>
        <extracomment>Status bar before the first second of play: estimated seconds left.</extracomment>
        <translation>ETA: 999</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nieuw spel</translation>
    </message>
    <message>
        <source>&amp;Replay this board</source>
        <translation>Dit veld &amp;opnieuw spelen</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>&amp;Pauze</translation>
    </message>
    <message>
        <source>Change &amp;player...</source>
        <translation>Speler wisse&amp;len...</translation>
    </message>
    <message>
        <source>&amp;Open WAD...</source>
        <translation>&amp;WAD openen...</translation>
    </message>
    <message>
        <source>Clo&amp;se WAD</source>
        <translation>WAD &amp;sluiten</translation>
    </message>
    <message>
        <source>&amp;Dump DEBUG file</source>
        <translation>&amp;DEBUG-bestand opslaan</translation>
    </message>
    <message>
        <source>&amp;Load DEBUG file</source>
        <translation>DEB&amp;UG-bestand laden</translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>&amp;Beginner</translation>
    </message>
    <message>
        <source>&amp;Intermediate</source>
        <translation>&amp;Gevorderd</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Expert</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>&amp;Aangepast...</translation>
    </message>
    <message>
        <source>&amp;Marks (?)</source>
        <translation>&amp;Markeringen (?)</translation>
    </message>
    <message>
        <source>Best &amp;Times...</source>
        <translation>Beste &amp;tijden...</translation>
    </message>
    <message>
        <source>St&amp;atistics...</source>
        <translation>Stat&amp;istieken...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>A&amp;fsluiten</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>&amp;Skins...</source>
        <translation>&amp;Skins...</translation>
    </message>
    <message>
        <source>Soun&amp;d...</source>
        <translation>&amp;Geluid...</translation>
    </message>
    <message>
        <source>System &amp;tray...</source>
        <translation>S&amp;ysteemvak...</translation>
    </message>
    <message>
        <source>Double&amp;click for new game</source>
        <translation>&amp;Dubbelklik voor nieuw spel</translation>
    </message>
    <message>
        <source>&amp;Always on top</source>
        <translation>Altijd &amp;bovenop</translation>
    </message>
    <message>
        <source>Center &amp;window</source>
        <translation>Venster &amp;centreren</translation>
    </message>
    <message>
        <source>Show status &amp;bar</source>
        <translation>Statusbalk &amp;tonen</translation>
    </message>
    <message>
        <source>&amp;Open 5% on start</source>
        <translation>Bij start 5% &amp;openen</translation>
    </message>
    <message>
        <source>E&amp;rror correction</source>
        <translation>&amp;Foutcorrectie</translation>
    </message>
    <message>
        <source>Sa&amp;ve if not solveable</source>
        <translation>&amp;Redden als onoplosbaar</translation>
    </message>
    <message>
        <source>&amp;No guessing</source>
        <translation>Zonder go&amp;kken</translation>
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
        <translation>&amp;Inzoomen</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>&amp;Uitzoomen</translation>
    </message>
    <message>
        <source>&amp;Export players data...</source>
        <translation>Spelersgegevens &amp;exporteren...</translation>
    </message>
    <message>
        <source>&amp;Import players data...</source>
        <translation>Spelersgegevens &amp;importeren...</translation>
    </message>
    <message>
        <source>Configure mouse...</source>
        <translation>Muis instellen...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Helponderwerpen</translation>
    </message>
    <message>
        <source>&amp;About Kestrove</source>
        <translation>&amp;Over Kestrove</translation>
    </message>
    <message>
        <source>%1 - Kestrove</source>
        <extracomment>The main window&apos;s caption while a player plays; %1: the player&apos;s name.</extracomment>
        <translation>%1 - Kestrove</translation>
    </message>
    <message>
        <source>The help text &quot;%1&quot; was not found in the current folder nor in the game&apos;s folders (%2).</source>
        <extracomment>%1: the help file&apos;s name; %2: the folders searched, comma-separated.</extracomment>
        <translation>De helptekst "%1" is niet gevonden in de huidige map en ook niet in de mappen van het spel (%2).</translation>
    </message>
    <message>
        <source>The help text &quot;%1&quot; could not be read.</source>
        <translation>De helptekst "%1" kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>No mouse settings program was found. Install the settings of your desktop (for example gnome-control-center, xfce4-mouse-settings or lxinput) to set the pointer here.</source>
        <translation>Er is geen programma voor de muisinstellingen gevonden. Installeer de instellingen van je bureaublad (bijvoorbeeld gnome-control-center, xfce4-mouse-settings of lxinput) om hier de aanwijzer in te stellen.</translation>
    </message>
    <message>
        <source>The mouse settings program &quot;%1&quot; could not be started.</source>
        <translation>Het programma voor de muisinstellingen "%1" kon niet worden gestart.</translation>
    </message>
    <message>
        <source>Invalid %1 bitmap, defaults loaded.</source>
        <extracomment>%1: the skin file&apos;s name, e.g. TILES.BMP.</extracomment>
        <translation>Ongeldige afbeelding %1, standaard geladen.</translation>
    </message>
    <message>
        <source>Open WAD file</source>
        <translation>WAD-bestand openen</translation>
    </message>
    <message>
        <source>WAD files</source>
        <translation>WAD-bestanden</translation>
    </message>
</context>
<context>
    <name>TfrmScore</name>
    <message>
        <source>%1 seconds</source>
        <translation>%1 seconden</translation>
    </message>
    <message>
        <source>Average : %1 seconds</source>
        <translation>Gemiddeld: %1 seconden</translation>
    </message>
    <message>
        <source>Hi Scores</source>
        <translation>Beste tijden</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Gevorderd</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Speler:</translation>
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
        <translation>Speler kiezen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Are you sure you want to delete player %1</source>
        <extracomment>%1: the player&apos;s name; the sentence has no full stop.</extracomment>
        <translation>Weet je zeker dat je speler %1 wilt verwijderen?</translation>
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
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>TfrmSound</name>
    <message>
        <source>Start game</source>
        <translation>Start spel</translation>
    </message>
    <message>
        <source>No way</source>
        <translation>Gaat niet</translation>
    </message>
    <message>
        <source>Set mine</source>
        <translation>Vlag zetten</translation>
    </message>
    <message>
        <source>Single click</source>
        <translation>Enkele klik</translation>
    </message>
    <message>
        <source>Double click</source>
        <translation>Dubbele klik</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>Dood</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>Beste tijden</translation>
    </message>
    <message>
        <source>Victory</source>
        <translation>Overwinning</translation>
    </message>
    <message>
        <source>Enable sounds</source>
        <translation>Geluid inschakelen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Geluid</translation>
    </message>
</context>
<context>
    <name>TfrmStatistics</name>
    <message>
        <source>Games played: %1
</source>
        <translation>Gespeelde spellen: %1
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
        <translation>Winstpercentage: %1 %
</translation>
    </message>
    <message>
        <source>Current winning streak: %1    Longest: %2
</source>
        <translation>Huidige winstreeks: %1    Langste: %2
</translation>
    </message>
    <message>
        <source>Best time: %1 seconds    Average: %2 seconds</source>
        <translation>Beste tijd: %1 seconden    Gemiddeld: %2 seconden</translation>
    </message>
    <message>
        <source>Best time: none    Average: none</source>
        <translation>Beste tijd: geen    Gemiddeld: geen</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Column headers of the list of won games.</extracomment>
        <translation>Spel</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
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
        <translation>&amp;Wissen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Reset the statistics of %1 for &quot;%2&quot;?</source>
        <extracomment>%1: the player&apos;s name; %2: the tab&apos;s name (Beginner, ..., WAD).</extracomment>
        <translation>De statistieken van %1 voor "%2" wissen?</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Gevorderd</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Herhaling</translation>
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
        <translation>Uitvoerbare bestanden (*.exe, *.dll)</translation>
    </message>
    <message>
        <source>Icon files (*.ico)</source>
        <translation>Pictogrambestanden (*.ico)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Alle bestanden (*.*)</translation>
    </message>
    <message>
        <source>System tray options</source>
        <translation>Opties voor het systeemvak</translation>
    </message>
    <message>
        <source>Tray icon</source>
        <translation>Pictogram in systeemvak</translation>
    </message>
    <message>
        <source>Use default icon</source>
        <translation>Standaardpictogram gebruiken</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <source>Display status text</source>
        <translation>Statustekst tonen</translation>
    </message>
    <message>
        <source>Right click closes Kestrove</source>
        <translation>Rechtsklik sluit Kestrove</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>(no icon: the game&apos;s own is used)</source>
        <translation>(geen pictogram: dat van het spel wordt gebruikt)</translation>
    </message>
</context>
</TS>
