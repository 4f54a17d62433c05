<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>FileIO</name>
    <message>
        <source>%1 is a folder, not a regular file</source>
        <translation>%1 is een map, geen gewoon bestand</translation>
    </message>
    <message>
        <source>%1 is a named pipe, not a regular file</source>
        <translation>%1 is een named pipe, geen gewoon bestand</translation>
    </message>
    <message>
        <source>%1 is a socket, not a regular file</source>
        <translation>%1 is een socket, geen gewoon bestand</translation>
    </message>
    <message>
        <source>%1 is a device, not a regular file</source>
        <translation>%1 is een apparaat, geen gewoon bestand</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <extracomment>A clause of a longer message; %1: a file&apos;s name, quoted.</extracomment>
        <translation>%1 bestaat niet</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>A clause of a longer message; %1: a file&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>%1 kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes</source>
        <extracomment>A clause of a longer message; %1: a file&apos;s name, quoted; %2: a number of bytes.</extracomment>
        <translation>%1 is groter dan %2 bytes</translation>
    </message>
    <message>
        <source>%1 ended after %2 of its %3 bytes</source>
        <translation>%1 hield op na %2 van zijn %3 bytes</translation>
    </message>
    <message>
        <source>%1 ends at byte %2, before the %3 bytes at offset %4</source>
        <extracomment>%1: a file&apos;s name, quoted; %2, %4: byte offsets; %3: a number of bytes.</extracomment>
        <translation>%1 eindigt bij byte %2, vóór de %3 bytes op positie %4</translation>
    </message>
    <message>
        <source>its links lead in a circle or through too many</source>
        <extracomment>Why a file could not be saved, a clause: &quot;it&quot; is the file.</extracomment>
        <translation>de koppelingen ervan lopen in een kringetje of via te veel koppelingen</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>it is write-protected</source>
        <translation>het is tegen schrijven beveiligd</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>de map %1 bestaat niet</translation>
    </message>
    <message>
        <source>no free name for a temporary file</source>
        <translation>geen vrije naam voor een tijdelijk bestand</translation>
    </message>
    <message>
        <source>The file %1 was saved, but it could not keep its group &quot;%2&quot;; it now belongs to group &quot;%3&quot;.</source>
        <extracomment>%1: the file&apos;s name, quoted; %2, %3: the names of user groups.</extracomment>
        <translation>Het bestand %1 is opgeslagen, maar kon zijn groep &quot;%2&quot; niet houden; het hoort nu bij groep &quot;%3&quot;.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>The file &quot;%1&quot; is larger than 16 MiB; it is not read as an INI file.</source>
        <extracomment>%1: the file&apos;s name.</extracomment>
        <translation>Het bestand &quot;%1&quot; is groter dan 16 MiB; het wordt niet als INI-bestand gelezen.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is not a regular file.</source>
        <translation>&quot;%1&quot; kan niet worden gelezen: het is geen gewoon bestand.</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;: %2.</source>
        <extracomment>%1: the file&apos;s name; %2: the system&apos;s reason.</extracomment>
        <translation>Het bestand &quot;%1&quot; kan niet worden gelezen: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has a line longer than 64 KiB (line %2); it is not read as an INI file.</source>
        <extracomment>%1: the file&apos;s name; %2: a line number.</extracomment>
        <translation>Het bestand &quot;%1&quot; heeft een regel langer dan 64 KiB (regel %2); het wordt niet als INI-bestand gelezen.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <extracomment>%1: the file&apos;s name; followed by the reason in a message of its own.</extracomment>
        <translation>Kan niet schrijven naar %1</translation>
    </message>
    <message>
        <source>the section name &quot;%1&quot; cannot stand in the file</source>
        <translation>de sectienaam &quot;%1&quot; kan niet in het bestand staan</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; cannot stand in the file</source>
        <translation>de sleutel &quot;%1&quot; kan niet in het bestand staan</translation>
    </message>
    <message>
        <source>the value of &quot;%1&quot; holds a line break</source>
        <translation>de waarde van &quot;%1&quot; bevat een regeleinde</translation>
    </message>
    <message>
        <source>the value of &quot;%1&quot; is longer than a line may be</source>
        <translation>de waarde van &quot;%1&quot; is langer dan een regel mag zijn</translation>
    </message>
    <message>
        <source>the file would be larger than 16 MiB</source>
        <translation>het bestand zou groter worden dan 16 MiB</translation>
    </message>
</context>
<context>
    <name>PlayersIni</name>
    <message>
        <source>The file &quot;%1&quot; numbers more than %2 players; nothing was imported.</source>
        <extracomment>%1: the file&apos;s name; %2: the most players an import takes.</extracomment>
        <translation>Het bestand &quot;%1&quot; telt meer dan %2 spelers; er is niets geïmporteerd.</translation>
    </message>
</context>
<context>
    <name>RecordPicture</name>
    <message>
        <source>The picture is too large for a BMP file.</source>
        <translation>De afbeelding is te groot voor een BMP-bestand.</translation>
    </message>
    <message>
        <source>The record picture could not be written to &quot;%1&quot;: %2</source>
        <extracomment>%1: the picture&apos;s file name; %2: why, a clause.</extracomment>
        <translation>De recordafbeelding kon niet naar &quot;%1&quot; worden geschreven: %2</translation>
    </message>
</context>
<context>
    <name>RegText</name>
    <message>
        <source>the file is larger than 16 MiB</source>
        <translation>het bestand is groter dan 16 MiB</translation>
    </message>
    <message>
        <source>a key name is empty</source>
        <translation>een sleutelnaam is leeg</translation>
    </message>
    <message>
        <source>the file does not begin with &quot;REGEDIT4&quot;</source>
        <translation>het bestand begint niet met &quot;REGEDIT4&quot;</translation>
    </message>
    <message>
        <source>a line is neither a key header nor a value</source>
        <translation>een regel is geen sleutelkop en ook geen waarde</translation>
    </message>
    <message>
        <source>a line is longer than 256 KiB</source>
        <translation>een regel is langer dan 256 KiB</translation>
    </message>
    <message>
        <source>a line holds a NUL byte</source>
        <translation>een regel bevat een NUL-byte</translation>
    </message>
    <message>
        <source>a line is not valid UTF-8</source>
        <translation>een regel is geen geldige UTF-8</translation>
    </message>
    <message>
        <source>a key header does not end with &quot;]&quot;</source>
        <translation>een sleutelkop eindigt niet op &quot;]&quot;</translation>
    </message>
    <message>
        <source>key deletions (&quot;[-...]&quot;) are not supported</source>
        <translation>het verwijderen van sleutels (&quot;[-...]&quot;) wordt niet ondersteund</translation>
    </message>
    <message>
        <source>a key lies outside HKEY_CURRENT_USER</source>
        <translation>een sleutel ligt buiten HKEY_CURRENT_USER</translation>
    </message>
    <message>
        <source>keys are nested deeper than 32 levels</source>
        <translation>sleutels zijn dieper dan 32 niveaus genest</translation>
    </message>
    <message>
        <source>&quot;=&quot; is missing after a value name</source>
        <translation>&quot;=&quot; ontbreekt na een waardenaam</translation>
    </message>
    <message>
        <source>a value comes before the first key header</source>
        <translation>een waarde staat vóór de eerste sleutelkop</translation>
    </message>
    <message>
        <source>unexpected text after a string value</source>
        <translation>onverwachte tekst na een tekenreekswaarde</translation>
    </message>
    <message>
        <source>a dword value needs exactly 8 hex digits</source>
        <translation>een dword-waarde moet precies 8 hexadecimale cijfers hebben</translation>
    </message>
    <message>
        <source>a hex(n): value has a bad type number</source>
        <translation>een hex(n):-waarde heeft een ongeldig typenummer</translation>
    </message>
    <message>
        <source>value deletions (&quot;=-&quot;) are not supported</source>
        <translation>het verwijderen van waarden (&quot;=-&quot;) wordt niet ondersteund</translation>
    </message>
    <message>
        <source>a value is neither a string, a dword nor hex data</source>
        <translation>een waarde is geen tekenreeks, geen dword en geen hexadecimale gegevens</translation>
    </message>
    <message>
        <source>a value&apos;s data is larger than 64 KiB</source>
        <translation>de gegevens van een waarde zijn groter dan 64 KiB</translation>
    </message>
    <message>
        <source>a string holds an escape other than \\ or \&quot;</source>
        <translation>een tekenreeks bevat een escape anders dan \\ of \&quot;</translation>
    </message>
    <message>
        <source>a string is not closed</source>
        <translation>een tekenreeks is niet afgesloten</translation>
    </message>
    <message>
        <source>the file ends inside a continued hex value</source>
        <translation>het bestand eindigt midden in een voortgezette hexadecimale waarde</translation>
    </message>
    <message>
        <source>a continued hex value is longer than 256 KiB</source>
        <translation>een voortgezette hexadecimale waarde is langer dan 256 KiB</translation>
    </message>
    <message>
        <source>a hex value holds a bad byte</source>
        <translation>een hexadecimale waarde bevat een ongeldige byte</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1: a line number of the registry file; %2: what is wrong with it.</extracomment>
        <translation>regel %1: %2</translation>
    </message>
    <message>
        <source>a name is longer than 1024 bytes</source>
        <translation>een naam is langer dan 1024 bytes</translation>
    </message>
    <message>
        <source>a name is not valid UTF-8</source>
        <translation>een naam is geen geldige UTF-8</translation>
    </message>
    <message>
        <source>a name holds a control character</source>
        <translation>een naam bevat een stuurteken</translation>
    </message>
    <message>
        <source>a key name holds a backslash</source>
        <translation>een sleutelnaam bevat een backslash</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>Changes cannot be saved.</source>
        <translation>Wijzigingen kunnen niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>The folder %1 of the registry file cannot be written: %2.</source>
        <extracomment>%1: a folder&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>In de map %1 van het registerbestand kan niet worden geschreven: %2.</translation>
    </message>
    <message>
        <source>The registry file %1 is not a regular file.</source>
        <translation>Het registerbestand %1 is geen gewoon bestand.</translation>
    </message>
    <message>
        <source>Cannot read the registry file: %1.</source>
        <extracomment>%1: why, a clause naming the file.</extracomment>
        <translation>Het registerbestand kan niet worden gelezen: %1.</translation>
    </message>
    <message>
        <source>The registry file %1 is a link that leads in a circle or through too many links.</source>
        <translation>Het registerbestand %1 is een koppeling die in een kringetje loopt of via te veel koppelingen gaat.</translation>
    </message>
    <message>
        <source>The registry file %1 is write-protected.</source>
        <translation>Het registerbestand %1 is tegen schrijven beveiligd.</translation>
    </message>
    <message>
        <source>The registry file %1 cannot be written: %2.</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>Het registerbestand %1 kan niet worden geschreven: %2.</translation>
    </message>
    <message>
        <source>The registry file %1 cannot be reached: %2.</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>Het registerbestand %1 is niet bereikbaar: %2.</translation>
    </message>
    <message>
        <source>Cannot write the registry file %1, a link to %2,: %3.</source>
        <extracomment>%1: the link&apos;s name, %2: the file it leads to, both quoted; %3: the reason.</extracomment>
        <translation>Het registerbestand %1, een koppeling naar %2, kan niet worden geschreven: %3.</translation>
    </message>
    <message>
        <source>Cannot write the registry file %1: %2.</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: the reason.</extracomment>
        <translation>Het registerbestand %1 kan niet worden geschreven: %2.</translation>
    </message>
    <message>
        <source>Cannot move aside the damaged registry file &quot;%1&quot;: %2.</source>
        <translation>Het beschadigde registerbestand &quot;%1&quot; kan niet opzij worden gezet: %2.</translation>
    </message>
    <message>
        <source>Cannot find a free name to keep the damaged registry file &quot;%1&quot;.</source>
        <translation>Er is geen vrije naam gevonden om het beschadigde registerbestand &quot;%1&quot; te bewaren.</translation>
    </message>
    <message>
        <source>Cannot create the lock file &quot;%1&quot;: %2.</source>
        <translation>Het vergrendelingsbestand &quot;%1&quot; kan niet worden gemaakt: %2.</translation>
    </message>
    <message>
        <source>The registry file &quot;%1&quot; stays locked by another running copy of the game.</source>
        <translation>Het registerbestand &quot;%1&quot; blijft vergrendeld door een andere draaiende kopie van het spel.</translation>
    </message>
    <message>
        <source>Cannot lock &quot;%1&quot;: %2.</source>
        <translation>&quot;%1&quot; kan niet worden vergrendeld: %2.</translation>
    </message>
    <message>
        <source>type %1</source>
        <extracomment>A registry value&apos;s type given by its number, as in &quot;it is type 7, not REG_DWORD&quot;.</extracomment>
        <translation>type %1</translation>
    </message>
    <message>
        <source>Cannot create the key %1: %2.</source>
        <extracomment>%1: the key&apos;s name, quoted; %2: what is wrong with it.</extracomment>
        <translation>De sleutel %1 kan niet worden gemaakt: %2.</translation>
    </message>
    <message>
        <source>a new, empty registry is used</source>
        <extracomment>The end of &quot;It was left as it is and ...&quot; or &quot;It was kept as &lt;file&gt; and ...&quot;.</extracomment>
        <translation>er wordt een nieuw, leeg register gebruikt</translation>
    </message>
    <message>
        <source>Cannot find the home folder, where the registry file is kept.</source>
        <translation>De persoonlijke map, waar het registerbestand staat, is niet te vinden.</translation>
    </message>
    <message>
        <source>The registry in memory is damaged (%1).</source>
        <extracomment>%1: what is wrong with it.</extracomment>
        <translation>Het register in het geheugen is beschadigd (%1).</translation>
    </message>
    <message>
        <source>The registry file %1 is damaged (%2).</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: what is wrong with it.</extracomment>
        <translation>Het registerbestand %1 is beschadigd (%2).</translation>
    </message>
    <message>
        <source>It was left as it is and %1.</source>
        <extracomment>%1: what the game does instead, e.g. &quot;a new, empty registry is used&quot;.</extracomment>
        <translation>Het is gelaten zoals het was en %1.</translation>
    </message>
    <message>
        <source>It was kept as %1 and %2.</source>
        <extracomment>%1: the name of the file kept aside, quoted; %2: what the game does instead.</extracomment>
        <translation>Het is bewaard als %1 en %2.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1 for the registry file: %2.</source>
        <extracomment>%1: the folder&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>De map %1 voor het registerbestand kan niet worden gemaakt: %2.</translation>
    </message>
    <message>
        <source>The registry would grow beyond 16 MiB; the last changes were not written.</source>
        <translation>Het register zou groter worden dan 16 MiB; de laatste wijzigingen zijn niet geschreven.</translation>
    </message>
    <message>
        <source>replaced by the registry in memory</source>
        <extracomment>The end of &quot;It was left as it is and ...&quot; or &quot;It was kept as &lt;file&gt; and ...&quot;.</extracomment>
        <translation>vervangen door het register in het geheugen</translation>
    </message>
    <message>
        <source>keys nest at most 32 levels deep</source>
        <translation>sleutels worden hoogstens 32 niveaus diep genest</translation>
    </message>
    <message>
        <source>HKEY_CURRENT_USER itself cannot be deleted.</source>
        <translation>HKEY_CURRENT_USER zelf kan niet worden verwijderd.</translation>
    </message>
    <message>
        <source>Cannot delete the key %1: it has subkeys, which go first.</source>
        <extracomment>%1: the key&apos;s name, quoted.</extracomment>
        <translation>De sleutel %1 kan niet worden verwijderd: hij heeft subsleutels, die eerst moeten worden verwijderd.</translation>
    </message>
    <message>
        <source>Cannot read the value %1 of the key %2: %3.</source>
        <extracomment>%1: the value&apos;s name, %2: the key&apos;s name, both quoted; %3: what is wrong.</extracomment>
        <translation>De waarde %1 van de sleutel %2 kan niet worden gelezen: %3.</translation>
    </message>
    <message>
        <source>Cannot write the value %1 of the key %2: %3.</source>
        <extracomment>%1: the value&apos;s name, %2: the key&apos;s name, both quoted; %3: what is wrong.</extracomment>
        <translation>De waarde %1 van de sleutel %2 kan niet worden geschreven: %3.</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>die bestaat niet</translation>
    </message>
    <message>
        <source>it is %1, not a string</source>
        <extracomment>%1: the value&apos;s type, e.g. REG_DWORD.</extracomment>
        <translation>die is %1, geen tekenreeks</translation>
    </message>
    <message>
        <source>it is %1, not REG_DWORD</source>
        <translation>die is %1, geen REG_DWORD</translation>
    </message>
    <message>
        <source>a REG_DWORD of %1 bytes</source>
        <translation>een REG_DWORD van %1 bytes</translation>
    </message>
    <message>
        <source>it is %1, not REG_BINARY</source>
        <translation>die is %1, geen REG_BINARY</translation>
    </message>
    <message>
        <source>it holds %1 bytes, more than %2</source>
        <translation>die bevat %1 bytes, meer dan %2</translation>
    </message>
    <message>
        <source>it holds %1 bytes, not the 8 of a number</source>
        <translation>die bevat %1 bytes, niet de 8 van een getal</translation>
    </message>
    <message>
        <source>the data are larger than 64 KiB</source>
        <translation>de gegevens zijn groter dan 64 KiB</translation>
    </message>
    <message>
        <source>the key no longer exists</source>
        <translation>de sleutel bestaat niet meer</translation>
    </message>
</context>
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
        <translation>Pauze</translation>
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
        <translation>Herh.</translation>
    </message>
    <message>
        <source>Guess?</source>
        <extracomment>Status bar, short: this board may need a guess.</extracomment>
        <translation>Gok?</translation>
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
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <extracomment>%1: the file&apos;s name (DEBUG.BIN); %2: why, a clause.</extracomment>
        <translation>&quot;%1&quot; kan niet worden geschreven: %2</translation>
    </message>
</context>
<context>
    <name>TMainAccessible</name>
    <message>
        <source>Field</source>
        <translation>Veld</translation>
    </message>
    <message>
        <source>Mines left</source>
        <translation>Resterende mijnen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Tellers</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>bedekt</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>vlag</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>vraagteken</translation>
    </message>
    <message>
        <source>exploded mine</source>
        <translation>ontplofte mijn</translation>
    </message>
    <message>
        <source>wrong flag</source>
        <translation>verkeerde vlag</translation>
    </message>
    <message>
        <source>mine</source>
        <translation>mijn</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leeg</translation>
    </message>
    <message>
        <source>New game (game lost)</source>
        <translation>Nieuw spel (spel verloren)</translation>
    </message>
    <message>
        <source>New game (game won)</source>
        <translation>Nieuw spel (spel gewonnen)</translation>
    </message>
</context>
<context>
    <name>TPlayerList</name>
    <message>
        <source>You can play on, but players, settings and best times cannot be saved.</source>
        <translation>Je kunt verder spelen, maar spelers, instellingen en beste tijden kunnen niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>There is no player named &quot;%1&quot; to delete.</source>
        <translation>Er is geen speler met de naam &quot;%1&quot; om te verwijderen.</translation>
    </message>
    <message>
        <source>The changes of this run were not saved.</source>
        <translation>De wijzigingen van deze sessie zijn niet opgeslagen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the player in use and cannot be deleted. Choose another player first, then delete this one.</source>
        <extracomment>%1: a player&apos;s name.</extracomment>
        <translation>&quot;%1&quot; is de speler die nu speelt en kan niet worden verwijderd. Kies eerst een andere speler en verwijder deze daarna.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; differs from the player &quot;%2&quot; only in letter case, and the two cannot be stored apart. Choose &quot;%2&quot; or another name.</source>
        <extracomment>%1: the name typed; %2: the stored player&apos;s name, which differs only in letter case.</extracomment>
        <translation>De naam &quot;%1&quot; verschilt van de speler &quot;%2&quot; alleen in hoofdletters en kleine letters, en de twee kunnen niet apart worden bewaard. Kies &quot;%2&quot; of een andere naam.</translation>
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
        <translation>de oude puzzel van verborgen mijnen: de regels;</translation>
    </message>
    <message>
        <source>our own pixel art and synthesized sounds;</source>
        <translation>onze eigen pixelkunst en synthesizergeluiden;</translation>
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
        <extracomment>%1: the place (1 to 10) in the level&apos;s best times.</extracomment>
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
        <translation>Het bestand &quot;%1&quot; is niet gevonden: er zijn geen spelers uit geïmporteerd.</translation>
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
        <translation>De helptekst &quot;%1&quot; is niet gevonden in de huidige map en ook niet in de mappen van het spel (%2).</translation>
    </message>
    <message>
        <source>The help text &quot;%1&quot; could not be read.</source>
        <translation>De helptekst &quot;%1&quot; kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>No mouse settings program was found. Install the settings of your desktop (for example gnome-control-center, xfce4-mouse-settings or lxinput) to set the pointer here.</source>
        <translation>Er is geen programma voor de muisinstellingen gevonden. Installeer de instellingen van je bureaublad (bijvoorbeeld gnome-control-center, xfce4-mouse-settings of lxinput) om hier de aanwijzer in te stellen.</translation>
    </message>
    <message>
        <source>The mouse settings program &quot;%1&quot; could not be started.</source>
        <translation>Het programma voor de muisinstellingen &quot;%1&quot; kon niet worden gestart.</translation>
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
        <translation>De statistieken van %1 voor &quot;%2&quot; wissen?</translation>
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
<context>
    <name>WAD</name>
    <message>
        <source>Cannot open %1: %2</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: why.</extracomment>
        <translation>%1 kan niet worden geopend: %2</translation>
    </message>
    <message>
        <source>Invalid WAD signature in %1</source>
        <translation>Ongeldige WAD-handtekening in %1</translation>
    </message>
    <message>
        <source>Cannot read %1 at offset %2: the file ends early or cannot be read</source>
        <translation>%1 kan niet worden gelezen op positie %2: het bestand houdt te vroeg op of is onleesbaar</translation>
    </message>
    <message>
        <source>The directory of %1 (%2 entries at offset %3) lies beyond the end of the file (%4 bytes)</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: a count; %3: an offset; %4: the file&apos;s size.</extracomment>
        <translation>De inhoudsopgave van %1 (%2 items op positie %3) ligt voorbij het einde van het bestand (%4 bytes)</translation>
    </message>
    <message>
        <source>Lump %1 of %2 has a negative size (%3)</source>
        <translation>Lump %1 van %2 heeft een negatieve grootte (%3)</translation>
    </message>
    <message>
        <source>Lump %1 of %2 claims %3 bytes, more than the whole file holds (%4)</source>
        <translation>Lump %1 van %2 claimt %3 bytes, meer dan het hele bestand bevat (%4)</translation>
    </message>
    <message>
        <source>Lump %1 of %2 holds %3 bytes, more than a map can use (%4)</source>
        <translation>Lump %1 van %2 bevat %3 bytes, meer dan een kaart kan gebruiken (%4)</translation>
    </message>
    <message>
        <source>Lump %1 of %2 (%3 bytes at offset %4) lies beyond the end of the file (%5 bytes)</source>
        <translation>Lump %1 van %2 (%3 bytes op positie %4) ligt voorbij het einde van het bestand (%5 bytes)</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>Where a map lies: %1 the map&apos;s name (MAP01, E1M1), %2 the file&apos;s name, quoted.</extracomment>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>The THINGS lump of %1 holds no complete thing (%2 bytes)</source>
        <extracomment>%1: where, e.g. MAP01 in &quot;x.wad&quot;; %2: a number of bytes.</extracomment>
        <translation>De THINGS-lump van %1 bevat geen volledig object (%2 bytes)</translation>
    </message>
    <message>
        <source>The VERTEXES lump of %1 holds no complete vertex (%2 bytes)</source>
        <translation>De VERTEXES-lump van %1 bevat geen volledig hoekpunt (%2 bytes)</translation>
    </message>
    <message>
        <source>The vertices of %1 all lie on one line (%2 wide, %3 high)</source>
        <translation>De hoekpunten van %1 liggen allemaal op één lijn (%2 breed, %3 hoog)</translation>
    </message>
    <message>
        <source>The BLOCKMAP lump of %1 is too short for its header (%2 bytes)</source>
        <translation>De BLOCKMAP-lump van %1 is te kort voor de kop (%2 bytes)</translation>
    </message>
    <message>
        <source>The BLOCKMAP of %1 has no blocks (%2 columns by %3 rows)</source>
        <translation>De BLOCKMAP van %1 heeft geen blokken (%2 kolommen bij %3 rijen)</translation>
    </message>
    <message>
        <source>The BLOCKMAP of %1 is cut short: %2 blocks need %3 bytes of header and offsets, the lump holds %4</source>
        <translation>De BLOCKMAP van %1 is afgekapt: %2 blokken hebben %3 bytes kop en posities nodig, de lump bevat %4</translation>
    </message>
    <message>
        <source>The BLOCKMAP of %1 points block %2 outside the lump (word %3 of %4)</source>
        <translation>De BLOCKMAP van %1 laat blok %2 buiten de lump wijzen (woord %3 van %4)</translation>
    </message>
</context>
</TS>
