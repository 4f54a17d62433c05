<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>FileIO</name>
    <message>
        <source>%1 is a folder, not a regular file</source>
        <translation>%1 to folder, a nie zwykły plik</translation>
    </message>
    <message>
        <source>%1 is a named pipe, not a regular file</source>
        <translation>%1 to potok nazwany, a nie zwykły plik</translation>
    </message>
    <message>
        <source>%1 is a socket, not a regular file</source>
        <translation>%1 to gniazdo, a nie zwykły plik</translation>
    </message>
    <message>
        <source>%1 is a device, not a regular file</source>
        <translation>%1 to urządzenie, a nie zwykły plik</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <extracomment>A clause of a longer message; %1: a file&apos;s name, quoted.</extracomment>
        <translation>%1 nie istnieje</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>A clause of a longer message; %1: a file&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes</source>
        <extracomment>A clause of a longer message; %1: a file&apos;s name, quoted; %2: a number of bytes.</extracomment>
        <translation>%1 ma więcej niż %2 bajtów</translation>
    </message>
    <message>
        <source>%1 ended after %2 of its %3 bytes</source>
        <translation>%1 skończył się po %2 z %3 bajtów</translation>
    </message>
    <message>
        <source>%1 ends at byte %2, before the %3 bytes at offset %4</source>
        <extracomment>%1: a file&apos;s name, quoted; %2, %4: byte offsets; %3: a number of bytes.</extracomment>
        <translation>%1 kończy się na bajcie %2, przed %3 bajtami od pozycji %4</translation>
    </message>
    <message>
        <source>its links lead in a circle or through too many</source>
        <extracomment>Why a file could not be saved, a clause: &quot;it&quot; is the file.</extracomment>
        <translation>jego dowiązania tworzą pętlę lub jest ich za wiele</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>nie jest to zwykły plik</translation>
    </message>
    <message>
        <source>it is write-protected</source>
        <translation>jest chroniony przed zapisem</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>folder %1 nie istnieje</translation>
    </message>
    <message>
        <source>no free name for a temporary file</source>
        <translation>brak wolnej nazwy dla pliku tymczasowego</translation>
    </message>
    <message>
        <source>The file %1 was saved, but it could not keep its group &quot;%2&quot;; it now belongs to group &quot;%3&quot;.</source>
        <extracomment>%1: the file&apos;s name, quoted; %2, %3: the names of user groups.</extracomment>
        <translation>Plik %1 został zapisany, ale nie mógł zachować grupy „%2”; teraz należy do grupy „%3”.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>The file &quot;%1&quot; is larger than 16 MiB; it is not read as an INI file.</source>
        <extracomment>%1: the file&apos;s name.</extracomment>
        <translation>Plik „%1” ma więcej niż 16 MiB; nie jest wczytywany jako plik INI.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is not a regular file.</source>
        <translation>Nie można odczytać „%1”: to nie jest zwykły plik.</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;: %2.</source>
        <extracomment>%1: the file&apos;s name; %2: the system&apos;s reason.</extracomment>
        <translation>Nie można odczytać pliku „%1”: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has a line longer than 64 KiB (line %2); it is not read as an INI file.</source>
        <extracomment>%1: the file&apos;s name; %2: a line number.</extracomment>
        <translation>Plik „%1” ma wiersz dłuższy niż 64 KiB (wiersz %2); nie jest wczytywany jako plik INI.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <extracomment>%1: the file&apos;s name; followed by the reason in a message of its own.</extracomment>
        <translation>Nie można zapisać do %1</translation>
    </message>
    <message>
        <source>the section name &quot;%1&quot; cannot stand in the file</source>
        <translation>nazwa sekcji „%1” nie może wystąpić w pliku</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; cannot stand in the file</source>
        <translation>klucz „%1” nie może wystąpić w pliku</translation>
    </message>
    <message>
        <source>the value of &quot;%1&quot; holds a line break</source>
        <translation>wartość „%1” zawiera podział wiersza</translation>
    </message>
    <message>
        <source>the value of &quot;%1&quot; is longer than a line may be</source>
        <translation>wartość „%1” jest dłuższa, niż może być wiersz</translation>
    </message>
    <message>
        <source>the file would be larger than 16 MiB</source>
        <translation>plik miałby więcej niż 16 MiB</translation>
    </message>
</context>
<context>
    <name>PlayersIni</name>
    <message>
        <source>The file &quot;%1&quot; numbers more than %2 players; nothing was imported.</source>
        <extracomment>%1: the file&apos;s name; %2: the most players an import takes.</extracomment>
        <translation>Plik „%1” zawiera więcej niż %2 graczy; niczego nie zaimportowano.</translation>
    </message>
</context>
<context>
    <name>RecordPicture</name>
    <message>
        <source>The picture is too large for a BMP file.</source>
        <translation>Obraz jest za duży na plik BMP.</translation>
    </message>
    <message>
        <source>The record picture could not be written to &quot;%1&quot;: %2</source>
        <extracomment>%1: the picture&apos;s file name; %2: why, a clause.</extracomment>
        <translation>Nie można zapisać obrazu rekordu do „%1”: %2</translation>
    </message>
</context>
<context>
    <name>RegText</name>
    <message>
        <source>the file is larger than 16 MiB</source>
        <translation>plik ma więcej niż 16 MiB</translation>
    </message>
    <message>
        <source>a key name is empty</source>
        <translation>nazwa klucza jest pusta</translation>
    </message>
    <message>
        <source>the file does not begin with &quot;REGEDIT4&quot;</source>
        <translation>plik nie zaczyna się od „REGEDIT4”</translation>
    </message>
    <message>
        <source>a line is neither a key header nor a value</source>
        <translation>wiersz nie jest ani nagłówkiem klucza, ani wartością</translation>
    </message>
    <message>
        <source>a line is longer than 256 KiB</source>
        <translation>wiersz jest dłuższy niż 256 KiB</translation>
    </message>
    <message>
        <source>a line holds a NUL byte</source>
        <translation>wiersz zawiera bajt NUL</translation>
    </message>
    <message>
        <source>a line is not valid UTF-8</source>
        <translation>wiersz nie jest poprawnym UTF-8</translation>
    </message>
    <message>
        <source>a key header does not end with &quot;]&quot;</source>
        <translation>nagłówek klucza nie kończy się na „]”</translation>
    </message>
    <message>
        <source>key deletions (&quot;[-...]&quot;) are not supported</source>
        <translation>usuwanie kluczy („[-...]”) nie jest obsługiwane</translation>
    </message>
    <message>
        <source>a key lies outside HKEY_CURRENT_USER</source>
        <translation>klucz leży poza HKEY_CURRENT_USER</translation>
    </message>
    <message>
        <source>keys are nested deeper than 32 levels</source>
        <translation>klucze są zagnieżdżone głębiej niż na 32 poziomy</translation>
    </message>
    <message>
        <source>&quot;=&quot; is missing after a value name</source>
        <translation>brak „=” po nazwie wartości</translation>
    </message>
    <message>
        <source>a value comes before the first key header</source>
        <translation>wartość występuje przed pierwszym nagłówkiem klucza</translation>
    </message>
    <message>
        <source>unexpected text after a string value</source>
        <translation>nieoczekiwany tekst po wartości tekstowej</translation>
    </message>
    <message>
        <source>a dword value needs exactly 8 hex digits</source>
        <translation>wartość dword wymaga dokładnie 8 cyfr szesnastkowych</translation>
    </message>
    <message>
        <source>a hex(n): value has a bad type number</source>
        <translation>wartość hex(n): ma błędny numer typu</translation>
    </message>
    <message>
        <source>value deletions (&quot;=-&quot;) are not supported</source>
        <translation>usuwanie wartości („=-”) nie jest obsługiwane</translation>
    </message>
    <message>
        <source>a value is neither a string, a dword nor hex data</source>
        <translation>wartość nie jest ani tekstem, ani dword, ani danymi hex</translation>
    </message>
    <message>
        <source>a value&apos;s data is larger than 64 KiB</source>
        <translation>dane wartości mają więcej niż 64 KiB</translation>
    </message>
    <message>
        <source>a string holds an escape other than \\ or \&quot;</source>
        <translation>tekst zawiera sekwencję ucieczki inną niż \\ lub \&quot;</translation>
    </message>
    <message>
        <source>a string is not closed</source>
        <translation>tekst nie jest zamknięty</translation>
    </message>
    <message>
        <source>the file ends inside a continued hex value</source>
        <translation>plik kończy się wewnątrz kontynuowanej wartości hex</translation>
    </message>
    <message>
        <source>a continued hex value is longer than 256 KiB</source>
        <translation>kontynuowana wartość hex jest dłuższa niż 256 KiB</translation>
    </message>
    <message>
        <source>a hex value holds a bad byte</source>
        <translation>wartość hex zawiera błędny bajt</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1: a line number of the registry file; %2: what is wrong with it.</extracomment>
        <translation>wiersz %1: %2</translation>
    </message>
    <message>
        <source>a name is longer than 1024 bytes</source>
        <translation>nazwa jest dłuższa niż 1024 bajty</translation>
    </message>
    <message>
        <source>a name is not valid UTF-8</source>
        <translation>nazwa nie jest poprawnym UTF-8</translation>
    </message>
    <message>
        <source>a name holds a control character</source>
        <translation>nazwa zawiera znak sterujący</translation>
    </message>
    <message>
        <source>a key name holds a backslash</source>
        <translation>nazwa klucza zawiera ukośnik wsteczny</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>Changes cannot be saved.</source>
        <translation>Nie można zapisać zmian.</translation>
    </message>
    <message>
        <source>The folder %1 of the registry file cannot be written: %2.</source>
        <extracomment>%1: a folder&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>Nie można zapisywać w folderze %1 pliku rejestru: %2.</translation>
    </message>
    <message>
        <source>The registry file %1 is not a regular file.</source>
        <translation>Plik rejestru %1 nie jest zwykłym plikiem.</translation>
    </message>
    <message>
        <source>Cannot read the registry file: %1.</source>
        <extracomment>%1: why, a clause naming the file.</extracomment>
        <translation>Nie można odczytać pliku rejestru: %1.</translation>
    </message>
    <message>
        <source>The registry file %1 is a link that leads in a circle or through too many links.</source>
        <translation>Plik rejestru %1 jest dowiązaniem, które tworzy pętlę lub prowadzi przez zbyt wiele dowiązań.</translation>
    </message>
    <message>
        <source>The registry file %1 is write-protected.</source>
        <translation>Plik rejestru %1 jest chroniony przed zapisem.</translation>
    </message>
    <message>
        <source>The registry file %1 cannot be written: %2.</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>Nie można zapisać pliku rejestru %1: %2.</translation>
    </message>
    <message>
        <source>The registry file %1 cannot be reached: %2.</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>Plik rejestru %1 jest niedostępny: %2.</translation>
    </message>
    <message>
        <source>Cannot write the registry file %1, a link to %2,: %3.</source>
        <extracomment>%1: the link&apos;s name, %2: the file it leads to, both quoted; %3: the reason.</extracomment>
        <translation>Nie można zapisać pliku rejestru %1 (dowiązania do %2): %3.</translation>
    </message>
    <message>
        <source>Cannot write the registry file %1: %2.</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: the reason.</extracomment>
        <translation>Nie można zapisać pliku rejestru %1: %2.</translation>
    </message>
    <message>
        <source>Cannot move aside the damaged registry file &quot;%1&quot;: %2.</source>
        <translation>Nie można odłożyć na bok uszkodzonego pliku rejestru „%1”: %2.</translation>
    </message>
    <message>
        <source>Cannot find a free name to keep the damaged registry file &quot;%1&quot;.</source>
        <translation>Brak wolnej nazwy, pod którą można zachować uszkodzony plik rejestru „%1”.</translation>
    </message>
    <message>
        <source>Cannot create the lock file &quot;%1&quot;: %2.</source>
        <translation>Nie można utworzyć pliku blokady „%1”: %2.</translation>
    </message>
    <message>
        <source>The registry file &quot;%1&quot; stays locked by another running copy of the game.</source>
        <translation>Plik rejestru „%1” pozostaje zablokowany przez inną działającą kopię gry.</translation>
    </message>
    <message>
        <source>Cannot lock &quot;%1&quot;: %2.</source>
        <translation>Nie można zablokować „%1”: %2.</translation>
    </message>
    <message>
        <source>type %1</source>
        <extracomment>A registry value&apos;s type given by its number, as in &quot;it is type 7, not REG_DWORD&quot;.</extracomment>
        <translation>typu %1</translation>
    </message>
    <message>
        <source>Cannot create the key %1: %2.</source>
        <extracomment>%1: the key&apos;s name, quoted; %2: what is wrong with it.</extracomment>
        <translation>Nie można utworzyć klucza %1: %2.</translation>
    </message>
    <message>
        <source>a new, empty registry is used</source>
        <extracomment>The end of &quot;It was left as it is and ...&quot; or &quot;It was kept as &lt;file&gt; and ...&quot;.</extracomment>
        <translation>używany jest nowy, pusty rejestr</translation>
    </message>
    <message>
        <source>Cannot find the home folder, where the registry file is kept.</source>
        <translation>Nie można znaleźć folderu domowego, w którym jest przechowywany plik rejestru.</translation>
    </message>
    <message>
        <source>The registry in memory is damaged (%1).</source>
        <extracomment>%1: what is wrong with it.</extracomment>
        <translation>Rejestr w pamięci jest uszkodzony (%1).</translation>
    </message>
    <message>
        <source>The registry file %1 is damaged (%2).</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: what is wrong with it.</extracomment>
        <translation>Plik rejestru %1 jest uszkodzony (%2).</translation>
    </message>
    <message>
        <source>It was left as it is and %1.</source>
        <extracomment>%1: what the game does instead, e.g. &quot;a new, empty registry is used&quot;.</extracomment>
        <translation>Pozostawiono go bez zmian, a %1.</translation>
    </message>
    <message>
        <source>It was kept as %1 and %2.</source>
        <extracomment>%1: the name of the file kept aside, quoted; %2: what the game does instead.</extracomment>
        <translation>Zachowano go jako %1, a %2.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1 for the registry file: %2.</source>
        <extracomment>%1: the folder&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>Nie można utworzyć folderu %1 na plik rejestru: %2.</translation>
    </message>
    <message>
        <source>The registry would grow beyond 16 MiB; the last changes were not written.</source>
        <translation>Rejestr przekroczyłby 16 MiB; ostatnie zmiany nie zostały zapisane.</translation>
    </message>
    <message>
        <source>replaced by the registry in memory</source>
        <extracomment>The end of &quot;It was left as it is and ...&quot; or &quot;It was kept as &lt;file&gt; and ...&quot;.</extracomment>
        <translation>zastąpiono go rejestrem z pamięci</translation>
    </message>
    <message>
        <source>keys nest at most 32 levels deep</source>
        <translation>klucze mogą być zagnieżdżone najwyżej na 32 poziomy</translation>
    </message>
    <message>
        <source>HKEY_CURRENT_USER itself cannot be deleted.</source>
        <translation>Samego HKEY_CURRENT_USER nie można usunąć.</translation>
    </message>
    <message>
        <source>Cannot delete the key %1: it has subkeys, which go first.</source>
        <extracomment>%1: the key&apos;s name, quoted.</extracomment>
        <translation>Nie można usunąć klucza %1: ma podklucze, które trzeba usunąć najpierw.</translation>
    </message>
    <message>
        <source>Cannot read the value %1 of the key %2: %3.</source>
        <extracomment>%1: the value&apos;s name, %2: the key&apos;s name, both quoted; %3: what is wrong.</extracomment>
        <translation>Nie można odczytać wartości %1 klucza %2: %3.</translation>
    </message>
    <message>
        <source>Cannot write the value %1 of the key %2: %3.</source>
        <extracomment>%1: the value&apos;s name, %2: the key&apos;s name, both quoted; %3: what is wrong.</extracomment>
        <translation>Nie można zapisać wartości %1 klucza %2: %3.</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>nie istnieje</translation>
    </message>
    <message>
        <source>it is %1, not a string</source>
        <extracomment>%1: the value&apos;s type, e.g. REG_DWORD.</extracomment>
        <translation>jest %1, a nie tekstem</translation>
    </message>
    <message>
        <source>it is %1, not REG_DWORD</source>
        <translation>jest %1, a nie REG_DWORD</translation>
    </message>
    <message>
        <source>a REG_DWORD of %1 bytes</source>
        <translation>REG_DWORD o %1 bajtach</translation>
    </message>
    <message>
        <source>it is %1, not REG_BINARY</source>
        <translation>jest %1, a nie REG_BINARY</translation>
    </message>
    <message>
        <source>it holds %1 bytes, more than %2</source>
        <translation>zawiera %1 bajtów, więcej niż %2</translation>
    </message>
    <message>
        <source>it holds %1 bytes, not the 8 of a number</source>
        <translation>zawiera %1 bajtów, a nie 8 bajtów liczby</translation>
    </message>
    <message>
        <source>the data are larger than 64 KiB</source>
        <translation>dane mają więcej niż 64 KiB</translation>
    </message>
    <message>
        <source>the key no longer exists</source>
        <translation>klucz już nie istnieje</translation>
    </message>
</context>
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
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <extracomment>%1: the file&apos;s name (DEBUG.BIN); %2: why, a clause.</extracomment>
        <translation>Nie można zapisać „%1”: %2</translation>
    </message>
</context>
<context>
    <name>TMainAccessible</name>
    <message>
        <source>Field</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>Mines left</source>
        <translation>Pozostałe miny</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Liczniki</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>zakryte</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>flaga</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>znak zapytania</translation>
    </message>
    <message>
        <source>exploded mine</source>
        <translation>wybuchła mina</translation>
    </message>
    <message>
        <source>wrong flag</source>
        <translation>błędna flaga</translation>
    </message>
    <message>
        <source>mine</source>
        <translation>mina</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>puste</translation>
    </message>
    <message>
        <source>New game (game lost)</source>
        <translation>Nowa gra (gra przegrana)</translation>
    </message>
    <message>
        <source>New game (game won)</source>
        <translation>Nowa gra (gra wygrana)</translation>
    </message>
</context>
<context>
    <name>TPlayerList</name>
    <message>
        <source>You can play on, but players, settings and best times cannot be saved.</source>
        <translation>Możesz grać dalej, ale gracze, ustawienia i najlepsze czasy nie mogą zostać zapisane.</translation>
    </message>
    <message>
        <source>There is no player named &quot;%1&quot; to delete.</source>
        <translation>Nie ma gracza o imieniu „%1”, którego można usunąć.</translation>
    </message>
    <message>
        <source>The changes of this run were not saved.</source>
        <translation>Zmiany z tego uruchomienia nie zostały zapisane.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the player in use and cannot be deleted. Choose another player first, then delete this one.</source>
        <extracomment>%1: a player&apos;s name.</extracomment>
        <translation>„%1” to bieżący gracz i nie można go usunąć. Najpierw wybierz innego gracza, potem usuń tego.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; differs from the player &quot;%2&quot; only in letter case, and the two cannot be stored apart. Choose &quot;%2&quot; or another name.</source>
        <extracomment>%1: the name typed; %2: the stored player&apos;s name, which differs only in letter case.</extracomment>
        <translation>Imię „%1” różni się od gracza „%2” tylko wielkością liter i obu nie da się przechowywać osobno. Wybierz „%2” albo inne imię.</translation>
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
        <translation>dawnej łamigłówki o minach – za zasady;</translation>
    </message>
    <message>
        <source>our own pixel art and synthesized sounds;</source>
        <translation>naszej pikselowej grafiki i syntezy dźwięku;</translation>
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
        <extracomment>%1: the place (1 to 10) in the level&apos;s best times.</extracomment>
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
<context>
    <name>WAD</name>
    <message>
        <source>Cannot open %1: %2</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: why.</extracomment>
        <translation>Nie można otworzyć %1: %2</translation>
    </message>
    <message>
        <source>Invalid WAD signature in %1</source>
        <translation>Nieprawidłowa sygnatura WAD w %1</translation>
    </message>
    <message>
        <source>Cannot read %1 at offset %2: the file ends early or cannot be read</source>
        <translation>Nie można odczytać %1 od pozycji %2: plik kończy się za wcześnie lub nie da się go odczytać</translation>
    </message>
    <message>
        <source>The directory of %1 (%2 entries at offset %3) lies beyond the end of the file (%4 bytes)</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: a count; %3: an offset; %4: the file&apos;s size.</extracomment>
        <translation>Katalog %1 (%2 pozycji od pozycji %3) leży za końcem pliku (%4 bajtów)</translation>
    </message>
    <message>
        <source>Lump %1 of %2 has a negative size (%3)</source>
        <translation>Blok %1 z %2 ma ujemny rozmiar (%3)</translation>
    </message>
    <message>
        <source>Lump %1 of %2 claims %3 bytes, more than the whole file holds (%4)</source>
        <translation>Blok %1 z %2 deklaruje %3 bajtów, więcej niż ma cały plik (%4)</translation>
    </message>
    <message>
        <source>Lump %1 of %2 holds %3 bytes, more than a map can use (%4)</source>
        <translation>Blok %1 z %2 zawiera %3 bajtów, więcej niż mapa może użyć (%4)</translation>
    </message>
    <message>
        <source>Lump %1 of %2 (%3 bytes at offset %4) lies beyond the end of the file (%5 bytes)</source>
        <translation>Blok %1 z %2 (%3 bajtów od pozycji %4) leży za końcem pliku (%5 bajtów)</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>Where a map lies: %1 the map&apos;s name (MAP01, E1M1), %2 the file&apos;s name, quoted.</extracomment>
        <translation>%1 w %2</translation>
    </message>
    <message>
        <source>The THINGS lump of %1 holds no complete thing (%2 bytes)</source>
        <extracomment>%1: where, e.g. MAP01 in &quot;x.wad&quot;; %2: a number of bytes.</extracomment>
        <translation>Blok THINGS z %1 nie zawiera żadnego pełnego obiektu (%2 bajtów)</translation>
    </message>
    <message>
        <source>The VERTEXES lump of %1 holds no complete vertex (%2 bytes)</source>
        <translation>Blok VERTEXES z %1 nie zawiera żadnego pełnego wierzchołka (%2 bajtów)</translation>
    </message>
    <message>
        <source>The vertices of %1 all lie on one line (%2 wide, %3 high)</source>
        <translation>Wszystkie wierzchołki %1 leżą na jednej prostej (szerokość %2, wysokość %3)</translation>
    </message>
    <message>
        <source>The BLOCKMAP lump of %1 is too short for its header (%2 bytes)</source>
        <translation>Blok BLOCKMAP z %1 jest za krótki na swój nagłówek (%2 bajtów)</translation>
    </message>
    <message>
        <source>The BLOCKMAP of %1 has no blocks (%2 columns by %3 rows)</source>
        <translation>BLOCKMAP z %1 nie ma bloków (%2 kolumn na %3 wierszy)</translation>
    </message>
    <message>
        <source>The BLOCKMAP of %1 is cut short: %2 blocks need %3 bytes of header and offsets, the lump holds %4</source>
        <translation>BLOCKMAP z %1 jest ucięty: %2 bloków wymaga %3 bajtów nagłówka i przesunięć, a blok ma %4</translation>
    </message>
    <message>
        <source>The BLOCKMAP of %1 points block %2 outside the lump (word %3 of %4)</source>
        <translation>BLOCKMAP z %1 wskazuje blok %2 poza obszarem bloku (słowo %3 z %4)</translation>
    </message>
</context>
</TS>
