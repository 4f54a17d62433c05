<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>FileIO</name>
    <message>
        <source>%1 is a folder, not a regular file</source>
        <translation>%1 je složka, ne obyčejný soubor</translation>
    </message>
    <message>
        <source>%1 is a named pipe, not a regular file</source>
        <translation>%1 je pojmenovaná roura, ne obyčejný soubor</translation>
    </message>
    <message>
        <source>%1 is a socket, not a regular file</source>
        <translation>%1 je soket, ne obyčejný soubor</translation>
    </message>
    <message>
        <source>%1 is a device, not a regular file</source>
        <translation>%1 je zařízení, ne obyčejný soubor</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <extracomment>A clause of a longer message; %1: a file&apos;s name, quoted.</extracomment>
        <translation>%1 neexistuje</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>A clause of a longer message; %1: a file&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>%1 nelze přečíst: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes</source>
        <extracomment>A clause of a longer message; %1: a file&apos;s name, quoted; %2: a number of bytes.</extracomment>
        <translation>%1 je větší než %2 bajtů</translation>
    </message>
    <message>
        <source>%1 ended after %2 of its %3 bytes</source>
        <translation>%1 skončil po %2 ze svých %3 bajtů</translation>
    </message>
    <message>
        <source>%1 ends at byte %2, before the %3 bytes at offset %4</source>
        <extracomment>%1: a file&apos;s name, quoted; %2, %4: byte offsets; %3: a number of bytes.</extracomment>
        <translation>%1 končí bajtem %2, před %3 bajty na pozici %4</translation>
    </message>
    <message>
        <source>its links lead in a circle or through too many</source>
        <extracomment>Why a file could not be saved, a clause: &quot;it&quot; is the file.</extracomment>
        <translation>jeho odkazy vedou v kruhu nebo přes příliš mnoho dalších</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>není to obyčejný soubor</translation>
    </message>
    <message>
        <source>it is write-protected</source>
        <translation>je chráněn proti zápisu</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>složka %1 neexistuje</translation>
    </message>
    <message>
        <source>no free name for a temporary file</source>
        <translation>chybí volný název pro dočasný soubor</translation>
    </message>
    <message>
        <source>The file %1 was saved, but it could not keep its group &quot;%2&quot;; it now belongs to group &quot;%3&quot;.</source>
        <extracomment>%1: the file&apos;s name, quoted; %2, %3: the names of user groups.</extracomment>
        <translation>Soubor %1 byl uložen, ale nemohl si ponechat skupinu „%2“; nyní patří skupině „%3“.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>The file &quot;%1&quot; is larger than 16 MiB; it is not read as an INI file.</source>
        <extracomment>%1: the file&apos;s name.</extracomment>
        <translation>Soubor „%1“ je větší než 16 MiB; nečte se jako soubor INI.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is not a regular file.</source>
        <translation>„%1“ nelze přečíst: není to obyčejný soubor.</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;: %2.</source>
        <extracomment>%1: the file&apos;s name; %2: the system&apos;s reason.</extracomment>
        <translation>Soubor „%1“ nelze přečíst: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has a line longer than 64 KiB (line %2); it is not read as an INI file.</source>
        <extracomment>%1: the file&apos;s name; %2: a line number.</extracomment>
        <translation>Soubor „%1“ má řádek delší než 64 KiB (řádek %2); nečte se jako soubor INI.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <extracomment>%1: the file&apos;s name; followed by the reason in a message of its own.</extracomment>
        <translation>Nelze zapisovat do %1</translation>
    </message>
    <message>
        <source>the section name &quot;%1&quot; cannot stand in the file</source>
        <translation>název oddílu „%1“ nemůže v souboru stát</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; cannot stand in the file</source>
        <translation>klíč „%1“ nemůže v souboru stát</translation>
    </message>
    <message>
        <source>the value of &quot;%1&quot; holds a line break</source>
        <translation>hodnota „%1“ obsahuje zalomení řádku</translation>
    </message>
    <message>
        <source>the value of &quot;%1&quot; is longer than a line may be</source>
        <translation>hodnota „%1“ je delší, než smí být řádek</translation>
    </message>
    <message>
        <source>the file would be larger than 16 MiB</source>
        <translation>soubor by byl větší než 16 MiB</translation>
    </message>
</context>
<context>
    <name>PlayersIni</name>
    <message>
        <source>The file &quot;%1&quot; numbers more than %2 players; nothing was imported.</source>
        <extracomment>%1: the file&apos;s name; %2: the most players an import takes.</extracomment>
        <translation>Soubor „%1“ obsahuje víc než %2 hráčů; nic nebylo importováno.</translation>
    </message>
</context>
<context>
    <name>RecordPicture</name>
    <message>
        <source>The picture is too large for a BMP file.</source>
        <translation>Obrázek je pro soubor BMP příliš velký.</translation>
    </message>
    <message>
        <source>The record picture could not be written to &quot;%1&quot;: %2</source>
        <extracomment>%1: the picture&apos;s file name; %2: why, a clause.</extracomment>
        <translation>Obrázek rekordu nelze zapsat do „%1“: %2</translation>
    </message>
</context>
<context>
    <name>RegText</name>
    <message>
        <source>the file is larger than 16 MiB</source>
        <translation>soubor je větší než 16 MiB</translation>
    </message>
    <message>
        <source>a key name is empty</source>
        <translation>název klíče je prázdný</translation>
    </message>
    <message>
        <source>the file does not begin with &quot;REGEDIT4&quot;</source>
        <translation>soubor nezačíná „REGEDIT4“</translation>
    </message>
    <message>
        <source>a line is neither a key header nor a value</source>
        <translation>řádek není ani hlavička klíče, ani hodnota</translation>
    </message>
    <message>
        <source>a line is longer than 256 KiB</source>
        <translation>řádek je delší než 256 KiB</translation>
    </message>
    <message>
        <source>a line holds a NUL byte</source>
        <translation>řádek obsahuje bajt NUL</translation>
    </message>
    <message>
        <source>a line is not valid UTF-8</source>
        <translation>řádek není platné UTF-8</translation>
    </message>
    <message>
        <source>a key header does not end with &quot;]&quot;</source>
        <translation>hlavička klíče nekončí „]“</translation>
    </message>
    <message>
        <source>key deletions (&quot;[-...]&quot;) are not supported</source>
        <translation>mazání klíčů („[-...]“) není podporováno</translation>
    </message>
    <message>
        <source>a key lies outside HKEY_CURRENT_USER</source>
        <translation>klíč leží mimo HKEY_CURRENT_USER</translation>
    </message>
    <message>
        <source>keys are nested deeper than 32 levels</source>
        <translation>klíče jsou vnořeny hlouběji než 32 úrovní</translation>
    </message>
    <message>
        <source>&quot;=&quot; is missing after a value name</source>
        <translation>za názvem hodnoty chybí „=“</translation>
    </message>
    <message>
        <source>a value comes before the first key header</source>
        <translation>hodnota stojí před první hlavičkou klíče</translation>
    </message>
    <message>
        <source>unexpected text after a string value</source>
        <translation>neočekávaný text za řetězcovou hodnotou</translation>
    </message>
    <message>
        <source>a dword value needs exactly 8 hex digits</source>
        <translation>hodnota dword potřebuje přesně 8 šestnáctkových číslic</translation>
    </message>
    <message>
        <source>a hex(n): value has a bad type number</source>
        <translation>hodnota hex(n): má chybné číslo typu</translation>
    </message>
    <message>
        <source>value deletions (&quot;=-&quot;) are not supported</source>
        <translation>mazání hodnot („=-“) není podporováno</translation>
    </message>
    <message>
        <source>a value is neither a string, a dword nor hex data</source>
        <translation>hodnota není ani řetězec, ani dword, ani data hex</translation>
    </message>
    <message>
        <source>a value&apos;s data is larger than 64 KiB</source>
        <translation>data hodnoty jsou větší než 64 KiB</translation>
    </message>
    <message>
        <source>a string holds an escape other than \\ or \&quot;</source>
        <translation>řetězec obsahuje escape sekvenci jinou než \\ nebo \&quot;</translation>
    </message>
    <message>
        <source>a string is not closed</source>
        <translation>řetězec není uzavřen</translation>
    </message>
    <message>
        <source>the file ends inside a continued hex value</source>
        <translation>soubor končí uvnitř pokračující hodnoty hex</translation>
    </message>
    <message>
        <source>a continued hex value is longer than 256 KiB</source>
        <translation>pokračující hodnota hex je delší než 256 KiB</translation>
    </message>
    <message>
        <source>a hex value holds a bad byte</source>
        <translation>hodnota hex obsahuje chybný bajt</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1: a line number of the registry file; %2: what is wrong with it.</extracomment>
        <translation>řádek %1: %2</translation>
    </message>
    <message>
        <source>a name is longer than 1024 bytes</source>
        <translation>název je delší než 1024 bajtů</translation>
    </message>
    <message>
        <source>a name is not valid UTF-8</source>
        <translation>název není platné UTF-8</translation>
    </message>
    <message>
        <source>a name holds a control character</source>
        <translation>název obsahuje řídicí znak</translation>
    </message>
    <message>
        <source>a key name holds a backslash</source>
        <translation>název klíče obsahuje zpětné lomítko</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>Changes cannot be saved.</source>
        <translation>Změny nelze uložit.</translation>
    </message>
    <message>
        <source>The folder %1 of the registry file cannot be written: %2.</source>
        <extracomment>%1: a folder&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>Do složky %1 souboru registru nelze zapisovat: %2.</translation>
    </message>
    <message>
        <source>The registry file %1 is not a regular file.</source>
        <translation>Soubor registru %1 není obyčejný soubor.</translation>
    </message>
    <message>
        <source>Cannot read the registry file: %1.</source>
        <extracomment>%1: why, a clause naming the file.</extracomment>
        <translation>Soubor registru nelze přečíst: %1.</translation>
    </message>
    <message>
        <source>The registry file %1 is a link that leads in a circle or through too many links.</source>
        <translation>Soubor registru %1 je odkaz, který vede v kruhu nebo přes příliš mnoho odkazů.</translation>
    </message>
    <message>
        <source>The registry file %1 is write-protected.</source>
        <translation>Soubor registru %1 je chráněn proti zápisu.</translation>
    </message>
    <message>
        <source>The registry file %1 cannot be written: %2.</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>Soubor registru %1 nelze zapsat: %2.</translation>
    </message>
    <message>
        <source>The registry file %1 cannot be reached: %2.</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>Soubor registru %1 není dostupný: %2.</translation>
    </message>
    <message>
        <source>Cannot write the registry file %1, a link to %2,: %3.</source>
        <extracomment>%1: the link&apos;s name, %2: the file it leads to, both quoted; %3: the reason.</extracomment>
        <translation>Soubor registru %1 (odkaz na %2) nelze zapsat: %3.</translation>
    </message>
    <message>
        <source>Cannot write the registry file %1: %2.</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: the reason.</extracomment>
        <translation>Soubor registru %1 nelze zapsat: %2.</translation>
    </message>
    <message>
        <source>Cannot move aside the damaged registry file &quot;%1&quot;: %2.</source>
        <translation>Poškozený soubor registru „%1“ nelze odsunout stranou: %2.</translation>
    </message>
    <message>
        <source>Cannot find a free name to keep the damaged registry file &quot;%1&quot;.</source>
        <translation>Nelze najít volný název, pod nímž by se uchoval poškozený soubor registru „%1“.</translation>
    </message>
    <message>
        <source>Cannot create the lock file &quot;%1&quot;: %2.</source>
        <translation>Soubor zámku „%1“ nelze vytvořit: %2.</translation>
    </message>
    <message>
        <source>The registry file &quot;%1&quot; stays locked by another running copy of the game.</source>
        <translation>Soubor registru „%1“ zůstává zamčen jinou spuštěnou kopií hry.</translation>
    </message>
    <message>
        <source>Cannot lock &quot;%1&quot;: %2.</source>
        <translation>„%1“ nelze zamknout: %2.</translation>
    </message>
    <message>
        <source>type %1</source>
        <extracomment>A registry value&apos;s type given by its number, as in &quot;it is type 7, not REG_DWORD&quot;.</extracomment>
        <translation>typu %1</translation>
    </message>
    <message>
        <source>Cannot create the key %1: %2.</source>
        <extracomment>%1: the key&apos;s name, quoted; %2: what is wrong with it.</extracomment>
        <translation>Klíč %1 nelze vytvořit: %2.</translation>
    </message>
    <message>
        <source>a new, empty registry is used</source>
        <extracomment>The end of &quot;It was left as it is and ...&quot; or &quot;It was kept as &lt;file&gt; and ...&quot;.</extracomment>
        <translation>používá se nový, prázdný registr</translation>
    </message>
    <message>
        <source>Cannot find the home folder, where the registry file is kept.</source>
        <translation>Nelze najít domovskou složku, kde je uložen soubor registru.</translation>
    </message>
    <message>
        <source>The registry in memory is damaged (%1).</source>
        <extracomment>%1: what is wrong with it.</extracomment>
        <translation>Registr v paměti je poškozen (%1).</translation>
    </message>
    <message>
        <source>The registry file %1 is damaged (%2).</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: what is wrong with it.</extracomment>
        <translation>Soubor registru %1 je poškozen (%2).</translation>
    </message>
    <message>
        <source>It was left as it is and %1.</source>
        <extracomment>%1: what the game does instead, e.g. &quot;a new, empty registry is used&quot;.</extracomment>
        <translation>Byl ponechán, jak je, a %1.</translation>
    </message>
    <message>
        <source>It was kept as %1 and %2.</source>
        <extracomment>%1: the name of the file kept aside, quoted; %2: what the game does instead.</extracomment>
        <translation>Byl uchován jako %1 a %2.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1 for the registry file: %2.</source>
        <extracomment>%1: the folder&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>Složku %1 pro soubor registru nelze vytvořit: %2.</translation>
    </message>
    <message>
        <source>The registry would grow beyond 16 MiB; the last changes were not written.</source>
        <translation>Registr by přerostl 16 MiB; poslední změny nebyly zapsány.</translation>
    </message>
    <message>
        <source>replaced by the registry in memory</source>
        <extracomment>The end of &quot;It was left as it is and ...&quot; or &quot;It was kept as &lt;file&gt; and ...&quot;.</extracomment>
        <translation>nahradil jej registr z paměti</translation>
    </message>
    <message>
        <source>keys nest at most 32 levels deep</source>
        <translation>klíče lze vnořit nejvýše do 32 úrovní</translation>
    </message>
    <message>
        <source>HKEY_CURRENT_USER itself cannot be deleted.</source>
        <translation>Samotný HKEY_CURRENT_USER nelze smazat.</translation>
    </message>
    <message>
        <source>Cannot delete the key %1: it has subkeys, which go first.</source>
        <extracomment>%1: the key&apos;s name, quoted.</extracomment>
        <translation>Klíč %1 nelze smazat: má podklíče, které musí jít první.</translation>
    </message>
    <message>
        <source>Cannot read the value %1 of the key %2: %3.</source>
        <extracomment>%1: the value&apos;s name, %2: the key&apos;s name, both quoted; %3: what is wrong.</extracomment>
        <translation>Hodnotu %1 klíče %2 nelze přečíst: %3.</translation>
    </message>
    <message>
        <source>Cannot write the value %1 of the key %2: %3.</source>
        <extracomment>%1: the value&apos;s name, %2: the key&apos;s name, both quoted; %3: what is wrong.</extracomment>
        <translation>Hodnotu %1 klíče %2 nelze zapsat: %3.</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>neexistuje</translation>
    </message>
    <message>
        <source>it is %1, not a string</source>
        <extracomment>%1: the value&apos;s type, e.g. REG_DWORD.</extracomment>
        <translation>je %1, ne řetězec</translation>
    </message>
    <message>
        <source>it is %1, not REG_DWORD</source>
        <translation>je %1, ne REG_DWORD</translation>
    </message>
    <message>
        <source>a REG_DWORD of %1 bytes</source>
        <translation>REG_DWORD o %1 bajtech</translation>
    </message>
    <message>
        <source>it is %1, not REG_BINARY</source>
        <translation>je %1, ne REG_BINARY</translation>
    </message>
    <message>
        <source>it holds %1 bytes, more than %2</source>
        <translation>obsahuje %1 bajtů, víc než %2</translation>
    </message>
    <message>
        <source>it holds %1 bytes, not the 8 of a number</source>
        <translation>obsahuje %1 bajtů, ne 8 bajtů čísla</translation>
    </message>
    <message>
        <source>the data are larger than 64 KiB</source>
        <translation>data jsou větší než 64 KiB</translation>
    </message>
    <message>
        <source>the key no longer exists</source>
        <translation>klíč už neexistuje</translation>
    </message>
</context>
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
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <extracomment>%1: the file&apos;s name (DEBUG.BIN); %2: why, a clause.</extracomment>
        <translation>„%1“ nelze zapsat: %2</translation>
    </message>
</context>
<context>
    <name>TMainAccessible</name>
    <message>
        <source>Field</source>
        <translation>Hrací plocha</translation>
    </message>
    <message>
        <source>Mines left</source>
        <translation>Zbývající miny</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nová hra</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Počítadla</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>zakryté</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>vlajka</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>otazník</translation>
    </message>
    <message>
        <source>exploded mine</source>
        <translation>vybuchlá mina</translation>
    </message>
    <message>
        <source>wrong flag</source>
        <translation>chybná vlajka</translation>
    </message>
    <message>
        <source>mine</source>
        <translation>mina</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>prázdné</translation>
    </message>
    <message>
        <source>New game (game lost)</source>
        <translation>Nová hra (prohra)</translation>
    </message>
    <message>
        <source>New game (game won)</source>
        <translation>Nová hra (výhra)</translation>
    </message>
</context>
<context>
    <name>TPlayerList</name>
    <message>
        <source>You can play on, but players, settings and best times cannot be saved.</source>
        <translation>Můžete hrát dál, ale hráče, nastavení a nejlepší časy nelze uložit.</translation>
    </message>
    <message>
        <source>There is no player named &quot;%1&quot; to delete.</source>
        <translation>Hráč jménem „%1“, kterého by šlo smazat, neexistuje.</translation>
    </message>
    <message>
        <source>The changes of this run were not saved.</source>
        <translation>Změny z tohoto spuštění nebyly uloženy.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the player in use and cannot be deleted. Choose another player first, then delete this one.</source>
        <extracomment>%1: a player&apos;s name.</extracomment>
        <translation>„%1“ je právě hrající hráč a nelze jej smazat. Nejprve vyberte jiného hráče, pak tohoto smažte.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; differs from the player &quot;%2&quot; only in letter case, and the two cannot be stored apart. Choose &quot;%2&quot; or another name.</source>
        <extracomment>%1: the name typed; %2: the stored player&apos;s name, which differs only in letter case.</extracomment>
        <translation>Jméno „%1“ se od hráče „%2“ liší jen velikostí písmen a obě nelze uložit odděleně. Vyberte „%2“ nebo jiné jméno.</translation>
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
        <extracomment>%1: the place (1 to 10) in the level&apos;s best times.</extracomment>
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
<context>
    <name>WAD</name>
    <message>
        <source>Cannot open %1: %2</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: why.</extracomment>
        <translation>%1 nelze otevřít: %2</translation>
    </message>
    <message>
        <source>Invalid WAD signature in %1</source>
        <translation>Neplatný podpis WAD v %1</translation>
    </message>
    <message>
        <source>Cannot read %1 at offset %2: the file ends early or cannot be read</source>
        <translation>%1 nelze číst na pozici %2: soubor končí předčasně nebo jej nelze přečíst</translation>
    </message>
    <message>
        <source>The directory of %1 (%2 entries at offset %3) lies beyond the end of the file (%4 bytes)</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: a count; %3: an offset; %4: the file&apos;s size.</extracomment>
        <translation>Adresář %1 (%2 položek na pozici %3) leží za koncem souboru (%4 bajtů)</translation>
    </message>
    <message>
        <source>Lump %1 of %2 has a negative size (%3)</source>
        <translation>Blok %1 z %2 má zápornou velikost (%3)</translation>
    </message>
    <message>
        <source>Lump %1 of %2 claims %3 bytes, more than the whole file holds (%4)</source>
        <translation>Blok %1 z %2 udává %3 bajtů, víc než má celý soubor (%4)</translation>
    </message>
    <message>
        <source>Lump %1 of %2 holds %3 bytes, more than a map can use (%4)</source>
        <translation>Blok %1 z %2 obsahuje %3 bajtů, víc, než může mapa použít (%4)</translation>
    </message>
    <message>
        <source>Lump %1 of %2 (%3 bytes at offset %4) lies beyond the end of the file (%5 bytes)</source>
        <translation>Blok %1 z %2 (%3 bajtů na pozici %4) leží za koncem souboru (%5 bajtů)</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>Where a map lies: %1 the map&apos;s name (MAP01, E1M1), %2 the file&apos;s name, quoted.</extracomment>
        <translation>%1 v %2</translation>
    </message>
    <message>
        <source>The THINGS lump of %1 holds no complete thing (%2 bytes)</source>
        <extracomment>%1: where, e.g. MAP01 in &quot;x.wad&quot;; %2: a number of bytes.</extracomment>
        <translation>Blok THINGS v %1 neobsahuje žádný celý objekt (%2 bajtů)</translation>
    </message>
    <message>
        <source>The VERTEXES lump of %1 holds no complete vertex (%2 bytes)</source>
        <translation>Blok VERTEXES v %1 neobsahuje žádný celý vrchol (%2 bajtů)</translation>
    </message>
    <message>
        <source>The vertices of %1 all lie on one line (%2 wide, %3 high)</source>
        <translation>Všechny vrcholy %1 leží na jedné přímce (šířka %2, výška %3)</translation>
    </message>
    <message>
        <source>The BLOCKMAP lump of %1 is too short for its header (%2 bytes)</source>
        <translation>Blok BLOCKMAP v %1 je pro svou hlavičku příliš krátký (%2 bajtů)</translation>
    </message>
    <message>
        <source>The BLOCKMAP of %1 has no blocks (%2 columns by %3 rows)</source>
        <translation>BLOCKMAP v %1 nemá žádné bloky (%2 sloupců na %3 řádků)</translation>
    </message>
    <message>
        <source>The BLOCKMAP of %1 is cut short: %2 blocks need %3 bytes of header and offsets, the lump holds %4</source>
        <translation>BLOCKMAP v %1 je zkrácen: %2 bloků potřebuje %3 bajtů hlavičky a posunů, blok má %4</translation>
    </message>
    <message>
        <source>The BLOCKMAP of %1 points block %2 outside the lump (word %3 of %4)</source>
        <translation>BLOCKMAP v %1 ukazuje blok %2 mimo blok dat (slovo %3 z %4)</translation>
    </message>
</context>
</TS>
