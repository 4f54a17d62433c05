<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>FileIO</name>
    <message>
        <source>%1 is a folder, not a regular file</source>
        <translation>%1 ist ein Ordner, keine normale Datei</translation>
    </message>
    <message>
        <source>%1 is a named pipe, not a regular file</source>
        <translation>%1 ist eine benannte Pipe, keine normale Datei</translation>
    </message>
    <message>
        <source>%1 is a socket, not a regular file</source>
        <translation>%1 ist ein Socket, keine normale Datei</translation>
    </message>
    <message>
        <source>%1 is a device, not a regular file</source>
        <translation>%1 ist ein Gerät, keine normale Datei</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <extracomment>A clause of a longer message; %1: a file&apos;s name, quoted.</extracomment>
        <translation>%1 existiert nicht</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>A clause of a longer message; %1: a file&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes</source>
        <extracomment>A clause of a longer message; %1: a file&apos;s name, quoted; %2: a number of bytes.</extracomment>
        <translation>%1 ist größer als %2 Bytes</translation>
    </message>
    <message>
        <source>%1 ended after %2 of its %3 bytes</source>
        <translation>%1 endete nach %2 von %3 Bytes</translation>
    </message>
    <message>
        <source>%1 ends at byte %2, before the %3 bytes at offset %4</source>
        <extracomment>%1: a file&apos;s name, quoted; %2, %4: byte offsets; %3: a number of bytes.</extracomment>
        <translation>%1 endet bei Byte %2, vor den %3 Bytes an Position %4</translation>
    </message>
    <message>
        <source>its links lead in a circle or through too many</source>
        <extracomment>Why a file could not be saved, a clause: &quot;it&quot; is the file.</extracomment>
        <translation>ihre Verknüpfungen führen im Kreis oder über zu viele Stationen</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine normale Datei</translation>
    </message>
    <message>
        <source>it is write-protected</source>
        <translation>sie ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>der Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>no free name for a temporary file</source>
        <translation>kein freier Name für eine temporäre Datei</translation>
    </message>
    <message>
        <source>The file %1 was saved, but it could not keep its group &quot;%2&quot;; it now belongs to group &quot;%3&quot;.</source>
        <extracomment>%1: the file&apos;s name, quoted; %2, %3: the names of user groups.</extracomment>
        <translation>Die Datei %1 wurde gespeichert, konnte aber ihre Gruppe „%2“ nicht behalten; sie gehört jetzt zur Gruppe „%3“.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>The file &quot;%1&quot; is larger than 16 MiB; it is not read as an INI file.</source>
        <extracomment>%1: the file&apos;s name.</extracomment>
        <translation>Die Datei „%1“ ist größer als 16 MiB; sie wird nicht als INI-Datei gelesen.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is not a regular file.</source>
        <translation>„%1“ kann nicht gelesen werden: Es ist keine normale Datei.</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;: %2.</source>
        <extracomment>%1: the file&apos;s name; %2: the system&apos;s reason.</extracomment>
        <translation>Die Datei „%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has a line longer than 64 KiB (line %2); it is not read as an INI file.</source>
        <extracomment>%1: the file&apos;s name; %2: a line number.</extracomment>
        <translation>Die Datei „%1“ hat eine Zeile, die länger als 64 KiB ist (Zeile %2); sie wird nicht als INI-Datei gelesen.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <extracomment>%1: the file&apos;s name; followed by the reason in a message of its own.</extracomment>
        <translation>In %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the section name &quot;%1&quot; cannot stand in the file</source>
        <translation>der Abschnittsname „%1“ kann nicht in der Datei stehen</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; cannot stand in the file</source>
        <translation>der Schlüssel „%1“ kann nicht in der Datei stehen</translation>
    </message>
    <message>
        <source>the value of &quot;%1&quot; holds a line break</source>
        <translation>der Wert von „%1“ enthält einen Zeilenumbruch</translation>
    </message>
    <message>
        <source>the value of &quot;%1&quot; is longer than a line may be</source>
        <translation>der Wert von „%1“ ist länger, als eine Zeile sein darf</translation>
    </message>
    <message>
        <source>the file would be larger than 16 MiB</source>
        <translation>die Datei würde größer als 16 MiB</translation>
    </message>
</context>
<context>
    <name>PlayersIni</name>
    <message>
        <source>The file &quot;%1&quot; numbers more than %2 players; nothing was imported.</source>
        <extracomment>%1: the file&apos;s name; %2: the most players an import takes.</extracomment>
        <translation>Die Datei „%1“ enthält mehr als %2 Spieler; es wurde nichts importiert.</translation>
    </message>
</context>
<context>
    <name>RecordPicture</name>
    <message>
        <source>The picture is too large for a BMP file.</source>
        <translation>Das Bild ist zu groß für eine BMP-Datei.</translation>
    </message>
    <message>
        <source>The record picture could not be written to &quot;%1&quot;: %2</source>
        <extracomment>%1: the picture&apos;s file name; %2: why, a clause.</extracomment>
        <translation>Das Rekordbild konnte nicht nach „%1“ geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>RegText</name>
    <message>
        <source>the file is larger than 16 MiB</source>
        <translation>die Datei ist größer als 16 MiB</translation>
    </message>
    <message>
        <source>a key name is empty</source>
        <translation>ein Schlüsselname ist leer</translation>
    </message>
    <message>
        <source>the file does not begin with &quot;REGEDIT4&quot;</source>
        <translation>die Datei beginnt nicht mit „REGEDIT4“</translation>
    </message>
    <message>
        <source>a line is neither a key header nor a value</source>
        <translation>eine Zeile ist weder ein Schlüsselkopf noch ein Wert</translation>
    </message>
    <message>
        <source>a line is longer than 256 KiB</source>
        <translation>eine Zeile ist länger als 256 KiB</translation>
    </message>
    <message>
        <source>a line holds a NUL byte</source>
        <translation>eine Zeile enthält ein NUL-Byte</translation>
    </message>
    <message>
        <source>a line is not valid UTF-8</source>
        <translation>eine Zeile ist kein gültiges UTF-8</translation>
    </message>
    <message>
        <source>a key header does not end with &quot;]&quot;</source>
        <translation>ein Schlüsselkopf endet nicht mit „]“</translation>
    </message>
    <message>
        <source>key deletions (&quot;[-...]&quot;) are not supported</source>
        <translation>Schlüssellöschungen („[-...]“) werden nicht unterstützt</translation>
    </message>
    <message>
        <source>a key lies outside HKEY_CURRENT_USER</source>
        <translation>ein Schlüssel liegt außerhalb von HKEY_CURRENT_USER</translation>
    </message>
    <message>
        <source>keys are nested deeper than 32 levels</source>
        <translation>Schlüssel sind tiefer als 32 Ebenen verschachtelt</translation>
    </message>
    <message>
        <source>&quot;=&quot; is missing after a value name</source>
        <translation>nach einem Wertnamen fehlt „=“</translation>
    </message>
    <message>
        <source>a value comes before the first key header</source>
        <translation>ein Wert steht vor dem ersten Schlüsselkopf</translation>
    </message>
    <message>
        <source>unexpected text after a string value</source>
        <translation>unerwarteter Text nach einem Zeichenkettenwert</translation>
    </message>
    <message>
        <source>a dword value needs exactly 8 hex digits</source>
        <translation>ein DWORD-Wert braucht genau 8 Hexadezimalziffern</translation>
    </message>
    <message>
        <source>a hex(n): value has a bad type number</source>
        <translation>ein hex(n):-Wert hat eine ungültige Typnummer</translation>
    </message>
    <message>
        <source>value deletions (&quot;=-&quot;) are not supported</source>
        <translation>Wertlöschungen („=-“) werden nicht unterstützt</translation>
    </message>
    <message>
        <source>a value is neither a string, a dword nor hex data</source>
        <translation>ein Wert ist weder Zeichenkette noch DWORD noch Hexdaten</translation>
    </message>
    <message>
        <source>a value&apos;s data is larger than 64 KiB</source>
        <translation>die Daten eines Werts sind größer als 64 KiB</translation>
    </message>
    <message>
        <source>a string holds an escape other than \\ or \&quot;</source>
        <translation>eine Zeichenkette enthält eine andere Escape-Folge als \\ oder \&quot;</translation>
    </message>
    <message>
        <source>a string is not closed</source>
        <translation>eine Zeichenkette ist nicht geschlossen</translation>
    </message>
    <message>
        <source>the file ends inside a continued hex value</source>
        <translation>die Datei endet innerhalb eines fortgesetzten Hexwerts</translation>
    </message>
    <message>
        <source>a continued hex value is longer than 256 KiB</source>
        <translation>ein fortgesetzter Hexwert ist länger als 256 KiB</translation>
    </message>
    <message>
        <source>a hex value holds a bad byte</source>
        <translation>ein Hexwert enthält ein ungültiges Byte</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1: a line number of the registry file; %2: what is wrong with it.</extracomment>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>a name is longer than 1024 bytes</source>
        <translation>ein Name ist länger als 1024 Bytes</translation>
    </message>
    <message>
        <source>a name is not valid UTF-8</source>
        <translation>ein Name ist kein gültiges UTF-8</translation>
    </message>
    <message>
        <source>a name holds a control character</source>
        <translation>ein Name enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <source>a key name holds a backslash</source>
        <translation>ein Schlüsselname enthält einen Backslash</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>Changes cannot be saved.</source>
        <translation>Änderungen können nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The folder %1 of the registry file cannot be written: %2.</source>
        <extracomment>%1: a folder&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>In den Ordner %1 der Registry-Datei kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>The registry file %1 is not a regular file.</source>
        <translation>Die Registry-Datei %1 ist keine normale Datei.</translation>
    </message>
    <message>
        <source>Cannot read the registry file: %1.</source>
        <extracomment>%1: why, a clause naming the file.</extracomment>
        <translation>Die Registry-Datei kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>The registry file %1 is a link that leads in a circle or through too many links.</source>
        <translation>Die Registry-Datei %1 ist eine Verknüpfung, die im Kreis oder über zu viele Verknüpfungen führt.</translation>
    </message>
    <message>
        <source>The registry file %1 is write-protected.</source>
        <translation>Die Registry-Datei %1 ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The registry file %1 cannot be written: %2.</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>Die Registry-Datei %1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>The registry file %1 cannot be reached: %2.</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>Die Registry-Datei %1 ist nicht erreichbar: %2.</translation>
    </message>
    <message>
        <source>Cannot write the registry file %1, a link to %2,: %3.</source>
        <extracomment>%1: the link&apos;s name, %2: the file it leads to, both quoted; %3: the reason.</extracomment>
        <translation>Die Registry-Datei %1, eine Verknüpfung auf %2, kann nicht geschrieben werden: %3.</translation>
    </message>
    <message>
        <source>Cannot write the registry file %1: %2.</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: the reason.</extracomment>
        <translation>Die Registry-Datei %1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Cannot move aside the damaged registry file &quot;%1&quot;: %2.</source>
        <translation>Die beschädigte Registry-Datei „%1“ kann nicht beiseitegelegt werden: %2.</translation>
    </message>
    <message>
        <source>Cannot find a free name to keep the damaged registry file &quot;%1&quot;.</source>
        <translation>Es gibt keinen freien Namen, unter dem die beschädigte Registry-Datei „%1“ aufbewahrt werden könnte.</translation>
    </message>
    <message>
        <source>Cannot create the lock file &quot;%1&quot;: %2.</source>
        <translation>Die Sperrdatei „%1“ kann nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>The registry file &quot;%1&quot; stays locked by another running copy of the game.</source>
        <translation>Die Registry-Datei „%1“ bleibt von einer anderen laufenden Kopie des Spiels gesperrt.</translation>
    </message>
    <message>
        <source>Cannot lock &quot;%1&quot;: %2.</source>
        <translation>„%1“ kann nicht gesperrt werden: %2.</translation>
    </message>
    <message>
        <source>type %1</source>
        <extracomment>A registry value&apos;s type given by its number, as in &quot;it is type 7, not REG_DWORD&quot;.</extracomment>
        <translation>Typ %1</translation>
    </message>
    <message>
        <source>Cannot create the key %1: %2.</source>
        <extracomment>%1: the key&apos;s name, quoted; %2: what is wrong with it.</extracomment>
        <translation>Der Schlüssel %1 kann nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>a new, empty registry is used</source>
        <extracomment>The end of &quot;It was left as it is and ...&quot; or &quot;It was kept as &lt;file&gt; and ...&quot;.</extracomment>
        <translation>eine neue, leere Registry wird verwendet</translation>
    </message>
    <message>
        <source>Cannot find the home folder, where the registry file is kept.</source>
        <translation>Der Home-Ordner, in dem die Registry-Datei liegt, ist nicht zu finden.</translation>
    </message>
    <message>
        <source>The registry in memory is damaged (%1).</source>
        <extracomment>%1: what is wrong with it.</extracomment>
        <translation>Die Registry im Speicher ist beschädigt (%1).</translation>
    </message>
    <message>
        <source>The registry file %1 is damaged (%2).</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: what is wrong with it.</extracomment>
        <translation>Die Registry-Datei %1 ist beschädigt (%2).</translation>
    </message>
    <message>
        <source>It was left as it is and %1.</source>
        <extracomment>%1: what the game does instead, e.g. &quot;a new, empty registry is used&quot;.</extracomment>
        <translation>Sie wurde belassen, wie sie ist, und %1.</translation>
    </message>
    <message>
        <source>It was kept as %1 and %2.</source>
        <extracomment>%1: the name of the file kept aside, quoted; %2: what the game does instead.</extracomment>
        <translation>Sie wurde als %1 aufbewahrt, und %2.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1 for the registry file: %2.</source>
        <extracomment>%1: the folder&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>Der Ordner %1 für die Registry-Datei kann nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>The registry would grow beyond 16 MiB; the last changes were not written.</source>
        <translation>Die Registry würde größer als 16 MiB; die letzten Änderungen wurden nicht geschrieben.</translation>
    </message>
    <message>
        <source>replaced by the registry in memory</source>
        <extracomment>The end of &quot;It was left as it is and ...&quot; or &quot;It was kept as &lt;file&gt; and ...&quot;.</extracomment>
        <translation>die Datei wurde durch die Registry im Speicher ersetzt</translation>
    </message>
    <message>
        <source>keys nest at most 32 levels deep</source>
        <translation>Schlüssel sind höchstens 32 Ebenen tief verschachtelt</translation>
    </message>
    <message>
        <source>HKEY_CURRENT_USER itself cannot be deleted.</source>
        <translation>HKEY_CURRENT_USER selbst kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Cannot delete the key %1: it has subkeys, which go first.</source>
        <extracomment>%1: the key&apos;s name, quoted.</extracomment>
        <translation>Der Schlüssel %1 kann nicht gelöscht werden: Er hat Unterschlüssel, die zuerst gelöscht werden müssen.</translation>
    </message>
    <message>
        <source>Cannot read the value %1 of the key %2: %3.</source>
        <extracomment>%1: the value&apos;s name, %2: the key&apos;s name, both quoted; %3: what is wrong.</extracomment>
        <translation>Der Wert %1 des Schlüssels %2 kann nicht gelesen werden: %3.</translation>
    </message>
    <message>
        <source>Cannot write the value %1 of the key %2: %3.</source>
        <extracomment>%1: the value&apos;s name, %2: the key&apos;s name, both quoted; %3: what is wrong.</extracomment>
        <translation>Der Wert %1 des Schlüssels %2 kann nicht geschrieben werden: %3.</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>er existiert nicht</translation>
    </message>
    <message>
        <source>it is %1, not a string</source>
        <extracomment>%1: the value&apos;s type, e.g. REG_DWORD.</extracomment>
        <translation>er ist %1, keine Zeichenkette</translation>
    </message>
    <message>
        <source>it is %1, not REG_DWORD</source>
        <translation>er ist %1, nicht REG_DWORD</translation>
    </message>
    <message>
        <source>a REG_DWORD of %1 bytes</source>
        <translation>ein REG_DWORD aus %1 Bytes</translation>
    </message>
    <message>
        <source>it is %1, not REG_BINARY</source>
        <translation>er ist %1, nicht REG_BINARY</translation>
    </message>
    <message>
        <source>it holds %1 bytes, more than %2</source>
        <translation>er enthält %1 Bytes, mehr als %2</translation>
    </message>
    <message>
        <source>it holds %1 bytes, not the 8 of a number</source>
        <translation>er enthält %1 Bytes, nicht die 8 einer Zahl</translation>
    </message>
    <message>
        <source>the data are larger than 64 KiB</source>
        <translation>die Daten sind größer als 64 KiB</translation>
    </message>
    <message>
        <source>the key no longer exists</source>
        <translation>der Schlüssel existiert nicht mehr</translation>
    </message>
</context>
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
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <extracomment>%1: the file&apos;s name (DEBUG.BIN); %2: why, a clause.</extracomment>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>TMainAccessible</name>
    <message>
        <source>Field</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>Mines left</source>
        <translation>Verbleibende Minen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Zähler</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>verdeckt</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>Flagge</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>Fragezeichen</translation>
    </message>
    <message>
        <source>exploded mine</source>
        <translation>explodierte Mine</translation>
    </message>
    <message>
        <source>wrong flag</source>
        <translation>falsche Flagge</translation>
    </message>
    <message>
        <source>mine</source>
        <translation>Mine</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>New game (game lost)</source>
        <translation>Neues Spiel (Spiel verloren)</translation>
    </message>
    <message>
        <source>New game (game won)</source>
        <translation>Neues Spiel (Spiel gewonnen)</translation>
    </message>
</context>
<context>
    <name>TPlayerList</name>
    <message>
        <source>You can play on, but players, settings and best times cannot be saved.</source>
        <translation>Sie können weiterspielen, aber Spieler, Einstellungen und Bestzeiten können nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>There is no player named &quot;%1&quot; to delete.</source>
        <translation>Es gibt keinen Spieler namens „%1“, der gelöscht werden könnte.</translation>
    </message>
    <message>
        <source>The changes of this run were not saved.</source>
        <translation>Die Änderungen dieser Sitzung wurden nicht gespeichert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the player in use and cannot be deleted. Choose another player first, then delete this one.</source>
        <extracomment>%1: a player&apos;s name.</extracomment>
        <translation>„%1“ ist der aktive Spieler und kann nicht gelöscht werden. Wählen Sie zuerst einen anderen Spieler und löschen Sie dann diesen.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; differs from the player &quot;%2&quot; only in letter case, and the two cannot be stored apart. Choose &quot;%2&quot; or another name.</source>
        <extracomment>%1: the name typed; %2: the stored player&apos;s name, which differs only in letter case.</extracomment>
        <translation>Der Name „%1“ unterscheidet sich vom Spieler „%2“ nur in der Groß- und Kleinschreibung, und die beiden können nicht getrennt gespeichert werden. Wählen Sie „%2“ oder einen anderen Namen.</translation>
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
        <extracomment>%1: the place (1 to 10) in the level&apos;s best times.</extracomment>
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
        <translation>Name:</translation>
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
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Reset the statistics of %1 for &quot;%2&quot;?</source>
        <extracomment>%1: the player&apos;s name; %2: the tab&apos;s name (Beginner, ..., WAD).</extracomment>
        <translation>Die Statistik von %1 für „%2“ leeren?</translation>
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
        <translation>(kein Symbol: das Spiel nutzt sein eigenes)</translation>
    </message>
</context>
<context>
    <name>WAD</name>
    <message>
        <source>Cannot open %1: %2</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: why.</extracomment>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Invalid WAD signature in %1</source>
        <translation>Ungültige WAD-Signatur in %1</translation>
    </message>
    <message>
        <source>Cannot read %1 at offset %2: the file ends early or cannot be read</source>
        <translation>%1 kann an Position %2 nicht gelesen werden: Die Datei endet vorzeitig oder ist nicht lesbar</translation>
    </message>
    <message>
        <source>The directory of %1 (%2 entries at offset %3) lies beyond the end of the file (%4 bytes)</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: a count; %3: an offset; %4: the file&apos;s size.</extracomment>
        <translation>Das Verzeichnis von %1 (%2 Einträge an Position %3) liegt hinter dem Dateiende (%4 Bytes)</translation>
    </message>
    <message>
        <source>Lump %1 of %2 has a negative size (%3)</source>
        <translation>Lump %1 von %2 hat eine negative Größe (%3)</translation>
    </message>
    <message>
        <source>Lump %1 of %2 claims %3 bytes, more than the whole file holds (%4)</source>
        <translation>Lump %1 von %2 beansprucht %3 Bytes, mehr als die ganze Datei enthält (%4)</translation>
    </message>
    <message>
        <source>Lump %1 of %2 holds %3 bytes, more than a map can use (%4)</source>
        <translation>Lump %1 von %2 enthält %3 Bytes, mehr als eine Karte nutzen kann (%4)</translation>
    </message>
    <message>
        <source>Lump %1 of %2 (%3 bytes at offset %4) lies beyond the end of the file (%5 bytes)</source>
        <translation>Lump %1 von %2 (%3 Bytes an Position %4) liegt hinter dem Dateiende (%5 Bytes)</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>Where a map lies: %1 the map&apos;s name (MAP01, E1M1), %2 the file&apos;s name, quoted.</extracomment>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>The THINGS lump of %1 holds no complete thing (%2 bytes)</source>
        <extracomment>%1: where, e.g. MAP01 in &quot;x.wad&quot;; %2: a number of bytes.</extracomment>
        <translation>Der THINGS-Lump von %1 enthält kein vollständiges Objekt (%2 Bytes)</translation>
    </message>
    <message>
        <source>The VERTEXES lump of %1 holds no complete vertex (%2 bytes)</source>
        <translation>Der VERTEXES-Lump von %1 enthält keinen vollständigen Eckpunkt (%2 Bytes)</translation>
    </message>
    <message>
        <source>The vertices of %1 all lie on one line (%2 wide, %3 high)</source>
        <translation>Die Eckpunkte von %1 liegen alle auf einer Linie (%2 breit, %3 hoch)</translation>
    </message>
    <message>
        <source>The BLOCKMAP lump of %1 is too short for its header (%2 bytes)</source>
        <translation>Der BLOCKMAP-Lump von %1 ist zu kurz für seinen Kopf (%2 Bytes)</translation>
    </message>
    <message>
        <source>The BLOCKMAP of %1 has no blocks (%2 columns by %3 rows)</source>
        <translation>Die BLOCKMAP von %1 hat keine Blöcke (%2 Spalten mal %3 Zeilen)</translation>
    </message>
    <message>
        <source>The BLOCKMAP of %1 is cut short: %2 blocks need %3 bytes of header and offsets, the lump holds %4</source>
        <translation>Die BLOCKMAP von %1 ist abgeschnitten: %2 Blöcke brauchen %3 Bytes für Kopf und Offsets, der Lump enthält %4</translation>
    </message>
    <message>
        <source>The BLOCKMAP of %1 points block %2 outside the lump (word %3 of %4)</source>
        <translation>Die BLOCKMAP von %1 verweist für Block %2 außerhalb des Lumps (Wort %3 von %4)</translation>
    </message>
</context>
</TS>
