<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>TAnalysis</name>
    <message>
        <source>NOT SAVED - The field is actually solved [%1, %2]</source>
        <extracomment>Loss report; %1, %2: column and row of a cell that could be opened safely.</extracomment>
        <translation>NIE URATOWANO - Plansza dawała się rozwiązać [%1, %2]</translation>
    </message>
    <message>
        <source>NOT SAVED - You could solve indirectly [%1, %2]</source>
        <extracomment>Loss report; %1, %2: column and row of a cell that could be opened safely.</extracomment>
        <translation>NIE URATOWANO - Można było rozwiązać pośrednio [%1, %2]</translation>
    </message>
    <message>
        <source>NOT SAVED - You could solve using the number of mines left</source>
        <translation>NIE URATOWANO - Można było rozwiązać z liczby pozostałych min</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Wystąpił nieoczekiwany błąd.</translation>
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
        <translation>O:%1</translation>
    </message>
    <message>
        <source>Replay</source>
        <extracomment>Status bar, short: this game replays the last board (not ranked).</extracomment>
        <translation>Powtórka</translation>
    </message>
    <message>
        <source>Guess?</source>
        <extracomment>Status bar, short: this board may need a guess.</extracomment>
        <translation>Zgadnij?</translation>
    </message>
    <message>
        <source>Eff: %1% (%2)</source>
        <extracomment>Status bar: this game&apos;s efficiency in percent (%1) and the last game&apos;s (%2).</extracomment>
        <translation>Ef: %1% (%2)</translation>
    </message>
    <message>
        <source>ETA: %1 (%2)</source>
        <extracomment>Status bar: estimated seconds to finish (%1, three digits) and the last estimate (%2).</extracomment>
        <translation>Prog: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 - Time :%2 Mines: %3 Eff: %4 ETA: %5</source>
        <extracomment>The tray icon&apos;s tooltip: %1 the player&apos;s name, %2 seconds played, %3 mines left, %4 efficiency in percent, %5 estimated seconds to finish.</extracomment>
        <translation>%1 - Czas: %2 Miny: %3 Ef: %4 Prog: %5</translation>
    </message>
</context>
<context>
    <name>TProgressWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>%1 of %2 players</source>
        <translation>%1 z %2 graczy</translation>
    </message>
</context>
<context>
    <name>TStatisticsChart</name>
    <message>
        <source>No game won yet</source>
        <translation>Brak wygranych gier</translation>
    </message>
    <message>
        <source>Won games, oldest first</source>
        <translation>Wygrane gry, od najstarszej</translation>
    </message>
    <message>
        <source>● Time (seconds)</source>
        <translation>● Czas (sekundy)</translation>
    </message>
    <message>
        <source>3BV/s ■</source>
        <translation>3BV/s ■</translation>
    </message>
    <message>
        <source>Best %1 s</source>
        <translation>Najlepszy %1 s</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>Kestrove 2000, version 1.0</source>
        <translation>Kestrove 2000, wersja 1.0</translation>
    </message>
    <message>
        <source>Written by the Kestrove 2000 team</source>
        <translation>Autorzy: zespół Kestrove 2000</translation>
    </message>
    <message>
        <source>Copyright (c) 2000, licence GPL 3 or later</source>
        <translation>Copyright (c) 2000, licencja GPL 3 lub nowsza</translation>
    </message>
    <message>
        <source>Clear the field without setting off a mine:</source>
        <translation>Oczyść planszę, nie odpalając żadnej miny:</translation>
    </message>
    <message>
        <source>think before you click, and when no safe move</source>
        <translation>pomyśl, nim klikniesz; gdy brak bezpiecznego</translation>
    </message>
    <message>
        <source>is left, the game may save you. Good luck!</source>
        <translation>ruchu, gra może cię uratować. Powodzenia!</translation>
    </message>
    <message>
        <source>Thanks to:</source>
        <translation>Podziękowania dla:</translation>
    </message>
    <message>
        <source>the old puzzle of hidden mines, for the rules;</source>
        <translation>dawnej łamigłówki z ukrytymi minami – za zasady;</translation>
    </message>
    <message>
        <source>our own pixel art and synthesized sounds;</source>
        <translation>naszej grafiki pikselowej i syntezowanych dźwięków;</translation>
    </message>
    <message>
        <source>Qt, SDL and the X Window System.</source>
        <translation>Qt, SDL i X Window System.</translation>
    </message>
    <message>
        <source>About Kestrove 2000</source>
        <translation>O programie Kestrove 2000</translation>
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
        <translation>Plansza niestandardowa</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Wiersze:</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Kolumny:</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Reset to begginer</source>
        <translation>Przywróć: Początkujący</translation>
    </message>
    <message>
        <source>Reset to intermediate</source>
        <translation>Przywróć: Zaawansowany</translation>
    </message>
    <message>
        <source>Reset to expert</source>
        <translation>Przywróć: Ekspert</translation>
    </message>
    <message>
        <source>Field is too big for the current screen resolution.</source>
        <translation>Plansza jest za duża dla bieżącej rozdzielczości ekranu.</translation>
    </message>
</context>
<context>
    <name>TfrmHelp</name>
    <message>
        <source>Kestrove Help</source>
        <translation>Pomoc Kestrove</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Znajdź:</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nie znaleziono</translation>
    </message>
</context>
<context>
    <name>TfrmMAP</name>
    <message>
        <source>Select MAP</source>
        <translation>Wybierz mapę</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Congratulations!<byte value="xd"/>
You have a hi score no. %1</source>
        <extracomment>%1: the place (1 to 5) in the level&apos;s best times.</extracomment>
        <translation>Gratulacje!<byte value="xd"/>
Masz najlepszy czas – miejsce %1</translation>
    </message>
    <message>
        <source>INI files</source>
        <translation>Pliki INI</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Wszystkie pliki</translation>
    </message>
    <message>
        <source>Exporting players</source>
        <translation>Eksportowanie graczy</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was not found: no players were imported from it.</source>
        <extracomment>%1: the file&apos;s full path.</extracomment>
        <translation>Nie znaleziono pliku „%1”: nie zaimportowano z niego żadnych graczy.</translation>
    </message>
    <message>
        <source>Importing players</source>
        <translation>Importowanie graczy</translation>
    </message>
    <message>
        <source>Eff: 90%</source>
        <extracomment>Status bar before the first second of play: efficiency in percent.</extracomment>
        <translation>Ef: 90%</translation>
    </message>
    <message>
        <source>ETA: 999</source>
        <extracomment>Status bar before the first second of play: estimated seconds left.</extracomment>
        <translation>Prog: 999</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>&amp;Replay this board</source>
        <translation>&amp;Powtórz tę planszę</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>Pa&amp;uza</translation>
    </message>
    <message>
        <source>Change &amp;player...</source>
        <translation>Zmień &amp;gracza...</translation>
    </message>
    <message>
        <source>&amp;Open WAD...</source>
        <translation>&amp;Otwórz WAD...</translation>
    </message>
    <message>
        <source>Clo&amp;se WAD</source>
        <translation>Za&amp;mknij WAD</translation>
    </message>
    <message>
        <source>&amp;Dump DEBUG file</source>
        <translation>Zapisz plik &amp;DEBUG</translation>
    </message>
    <message>
        <source>&amp;Load DEBUG file</source>
        <translation>&amp;Wczytaj plik DEBUG</translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>Począt&amp;kujący</translation>
    </message>
    <message>
        <source>&amp;Intermediate</source>
        <translation>Z&amp;aawansowany</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Ekspert</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>Nie&amp;standardowy...</translation>
    </message>
    <message>
        <source>&amp;Marks (?)</source>
        <translation>Znaki zapytan&amp;ia (?)</translation>
    </message>
    <message>
        <source>Best &amp;Times...</source>
        <translation>Najlepsze &amp;czasy...</translation>
    </message>
    <message>
        <source>St&amp;atistics...</source>
        <translation>S&amp;tatystyki...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>&amp;Skins...</source>
        <translation>&amp;Skórki...</translation>
    </message>
    <message>
        <source>Soun&amp;d...</source>
        <translation>&amp;Dźwięk...</translation>
    </message>
    <message>
        <source>System &amp;tray...</source>
        <translation>&amp;Zasobnik systemowy...</translation>
    </message>
    <message>
        <source>Double&amp;click for new game</source>
        <translation>Nowa gra dwu&amp;klikiem</translation>
    </message>
    <message>
        <source>&amp;Always on top</source>
        <translation>Zawsze na &amp;wierzchu</translation>
    </message>
    <message>
        <source>Center &amp;window</source>
        <translation>Wyśrodkuj &amp;okno</translation>
    </message>
    <message>
        <source>Show status &amp;bar</source>
        <translation>Pokaż pasek s&amp;tanu</translation>
    </message>
    <message>
        <source>&amp;Open 5% on start</source>
        <translation>Odkryj &amp;5% na starcie</translation>
    </message>
    <message>
        <source>E&amp;rror correction</source>
        <translation>Korekta &amp;błędów</translation>
    </message>
    <message>
        <source>Sa&amp;ve if not solveable</source>
        <translation>&amp;Ratunek przy braku wyjścia</translation>
    </message>
    <message>
        <source>&amp;No guessing</source>
        <translation>Bez z&amp;gadywania</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Powiększenie</translation>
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
        <translation>Po&amp;większ</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Po&amp;mniejsz</translation>
    </message>
    <message>
        <source>&amp;Export players data...</source>
        <translation>&amp;Eksportuj dane graczy...</translation>
    </message>
    <message>
        <source>&amp;Import players data...</source>
        <translation>&amp;Importuj dane graczy...</translation>
    </message>
    <message>
        <source>Configure mouse...</source>
        <translation>Ustawienia myszy...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Tematy pomocy</translation>
    </message>
    <message>
        <source>&amp;About Kestrove</source>
        <translation>&amp;O programie Kestrove</translation>
    </message>
    <message>
        <source>%1 - Kestrove</source>
        <extracomment>The main window&apos;s caption while a player plays; %1: the player&apos;s name.</extracomment>
        <translation>%1 - Kestrove</translation>
    </message>
    <message>
        <source>The help text &quot;%1&quot; was not found in the current folder nor in the game&apos;s folders (%2).</source>
        <extracomment>%1: the help file&apos;s name; %2: the folders searched, comma-separated.</extracomment>
        <translation>Nie znaleziono tekstu pomocy „%1” ani w bieżącym folderze, ani w folderach gry (%2).</translation>
    </message>
    <message>
        <source>The help text &quot;%1&quot; could not be read.</source>
        <translation>Nie można odczytać tekstu pomocy „%1”.</translation>
    </message>
    <message>
        <source>No mouse settings program was found. Install the settings of your desktop (for example gnome-control-center, xfce4-mouse-settings or lxinput) to set the pointer here.</source>
        <translation>Nie znaleziono programu ustawień myszy. Zainstaluj ustawienia swojego pulpitu (na przykład gnome-control-center, xfce4-mouse-settings lub lxinput), aby ustawiać tu wskaźnik.</translation>
    </message>
    <message>
        <source>The mouse settings program &quot;%1&quot; could not be started.</source>
        <translation>Nie można uruchomić programu ustawień myszy „%1”.</translation>
    </message>
    <message>
        <source>Invalid %1 bitmap, defaults loaded.</source>
        <extracomment>%1: the skin file&apos;s name, e.g. TILES.BMP.</extracomment>
        <translation>Nieprawidłowa bitmapa %1, wczytano domyślną.</translation>
    </message>
    <message>
        <source>Open WAD file</source>
        <translation>Otwórz plik WAD</translation>
    </message>
    <message>
        <source>WAD files</source>
        <translation>Pliki WAD</translation>
    </message>
</context>
<context>
    <name>TfrmScore</name>
    <message>
        <source>%1 seconds</source>
        <translation>%1 sek.</translation>
    </message>
    <message>
        <source>Average : %1 seconds</source>
        <translation>Średnia: %1 sek.</translation>
    </message>
    <message>
        <source>Hi Scores</source>
        <translation>Najlepsze czasy</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Początkujący</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Zaawansowany</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Ekspert</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Gracz:</translation>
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
        <translation>Wybierz gracza</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Are you sure you want to delete player %1</source>
        <extracomment>%1: the player&apos;s name; the sentence has no full stop.</extracomment>
        <translation>Czy na pewno chcesz usunąć gracza %1?</translation>
    </message>
</context>
<context>
    <name>TfrmSkins</name>
    <message>
        <source>Skins</source>
        <translation>Skórki</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>TfrmSound</name>
    <message>
        <source>Start game</source>
        <translation>Start gry</translation>
    </message>
    <message>
        <source>No way</source>
        <translation>Odmowa</translation>
    </message>
    <message>
        <source>Set mine</source>
        <translation>Postawienie flagi</translation>
    </message>
    <message>
        <source>Single click</source>
        <translation>Otwarcie pola</translation>
    </message>
    <message>
        <source>Double click</source>
        <translation>Otwarcie obszaru</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>Śmierć</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>Najlepszy czas</translation>
    </message>
    <message>
        <source>Victory</source>
        <translation>Zwycięstwo</translation>
    </message>
    <message>
        <source>Enable sounds</source>
        <translation>Włącz dźwięki</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
</context>
<context>
    <name>TfrmStatistics</name>
    <message>
        <source>Games played: %1
</source>
        <translation>Rozegrane gry: %1
</translation>
    </message>
    <message>
        <source>Won: %1    Lost: %2
</source>
        <translation>Wygrane: %1    Przegrane: %2
</translation>
    </message>
    <message>
        <source>Win rate: %1 %
</source>
        <extracomment>%1: the share of games won, in percent, with one decimal.</extracomment>
        <translation>Odsetek wygranych: %1 %
</translation>
    </message>
    <message>
        <source>Current winning streak: %1    Longest: %2
</source>
        <translation>Bieżąca seria wygranych: %1    Najdłuższa: %2
</translation>
    </message>
    <message>
        <source>Best time: %1 seconds    Average: %2 seconds</source>
        <translation>Najlepszy czas: %1 sek.    Średni: %2 sek.</translation>
    </message>
    <message>
        <source>Best time: none    Average: none</source>
        <translation>Najlepszy czas: brak    Średni: brak</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Column headers of the list of won games.</extracomment>
        <translation>Gra</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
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
        <translation>&amp;Wyzeruj</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Reset the statistics of %1 for &quot;%2&quot;?</source>
        <extracomment>%1: the player&apos;s name; %2: the tab&apos;s name (Beginner, ..., WAD).</extracomment>
        <translation>Wyzerować statystyki gracza %1 dla „%2”?</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Początkujący</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Zaawansowany</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Ekspert</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Niestandardowy</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Powtórka</translation>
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
        <translation>Pliki wykonywalne (*.exe, *.dll)</translation>
    </message>
    <message>
        <source>Icon files (*.ico)</source>
        <translation>Pliki ikon (*.ico)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>System tray options</source>
        <translation>Opcje zasobnika systemowego</translation>
    </message>
    <message>
        <source>Tray icon</source>
        <translation>Ikona w zasobniku</translation>
    </message>
    <message>
        <source>Use default icon</source>
        <translation>Użyj domyślnej ikony</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>Display status text</source>
        <translation>Wyświetlaj stan gry</translation>
    </message>
    <message>
        <source>Right click closes Kestrove</source>
        <translation>Prawy klik zamyka Kestrove</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>(no icon: the game&apos;s own is used)</source>
        <translation>(brak ikony: użyto ikony gry)</translation>
    </message>
</context>
</TS>
