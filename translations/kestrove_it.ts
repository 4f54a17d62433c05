<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>FileIO</name>
    <message>
        <source>%1 is a folder, not a regular file</source>
        <translation>%1 è una cartella, non un file normale</translation>
    </message>
    <message>
        <source>%1 is a named pipe, not a regular file</source>
        <translation>%1 è una pipe con nome, non un file normale</translation>
    </message>
    <message>
        <source>%1 is a socket, not a regular file</source>
        <translation>%1 è un socket, non un file normale</translation>
    </message>
    <message>
        <source>%1 is a device, not a regular file</source>
        <translation>%1 è un dispositivo, non un file normale</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <extracomment>A clause of a longer message; %1: a file&apos;s name, quoted.</extracomment>
        <translation>%1 non esiste</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>A clause of a longer message; %1: a file&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes</source>
        <extracomment>A clause of a longer message; %1: a file&apos;s name, quoted; %2: a number of bytes.</extracomment>
        <translation>%1 è più grande di %2 byte</translation>
    </message>
    <message>
        <source>%1 ended after %2 of its %3 bytes</source>
        <translation>%1 è terminato dopo %2 dei suoi %3 byte</translation>
    </message>
    <message>
        <source>%1 ends at byte %2, before the %3 bytes at offset %4</source>
        <extracomment>%1: a file&apos;s name, quoted; %2, %4: byte offsets; %3: a number of bytes.</extracomment>
        <translation>%1 termina al byte %2, prima dei %3 byte all&apos;offset %4</translation>
    </message>
    <message>
        <source>its links lead in a circle or through too many</source>
        <extracomment>Why a file could not be saved, a clause: &quot;it&quot; is the file.</extracomment>
        <translation>i suoi collegamenti girano in cerchio o passano per troppi collegamenti</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>it is write-protected</source>
        <translation>è protetto da scrittura</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>la cartella %1 non esiste</translation>
    </message>
    <message>
        <source>no free name for a temporary file</source>
        <translation>nessun nome libero per un file temporaneo</translation>
    </message>
    <message>
        <source>The file %1 was saved, but it could not keep its group &quot;%2&quot;; it now belongs to group &quot;%3&quot;.</source>
        <extracomment>%1: the file&apos;s name, quoted; %2, %3: the names of user groups.</extracomment>
        <translation>Il file %1 è stato salvato, ma non ha potuto mantenere il suo gruppo &quot;%2&quot;; ora appartiene al gruppo &quot;%3&quot;.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>The file &quot;%1&quot; is larger than 16 MiB; it is not read as an INI file.</source>
        <extracomment>%1: the file&apos;s name.</extracomment>
        <translation>Il file &quot;%1&quot; supera i 16 MiB; non viene letto come file INI.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is not a regular file.</source>
        <translation>Impossibile leggere &quot;%1&quot;: non è un file normale.</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;: %2.</source>
        <extracomment>%1: the file&apos;s name; %2: the system&apos;s reason.</extracomment>
        <translation>Impossibile leggere il file &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has a line longer than 64 KiB (line %2); it is not read as an INI file.</source>
        <extracomment>%1: the file&apos;s name; %2: a line number.</extracomment>
        <translation>Il file &quot;%1&quot; ha una riga più lunga di 64 KiB (riga %2); non viene letto come file INI.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <extracomment>%1: the file&apos;s name; followed by the reason in a message of its own.</extracomment>
        <translation>Impossibile scrivere in %1</translation>
    </message>
    <message>
        <source>the section name &quot;%1&quot; cannot stand in the file</source>
        <translation>il nome di sezione &quot;%1&quot; non può stare nel file</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; cannot stand in the file</source>
        <translation>la chiave &quot;%1&quot; non può stare nel file</translation>
    </message>
    <message>
        <source>the value of &quot;%1&quot; holds a line break</source>
        <translation>il valore di &quot;%1&quot; contiene un a capo</translation>
    </message>
    <message>
        <source>the value of &quot;%1&quot; is longer than a line may be</source>
        <translation>il valore di &quot;%1&quot; è più lungo di quanto possa essere una riga</translation>
    </message>
    <message>
        <source>the file would be larger than 16 MiB</source>
        <translation>il file supererebbe i 16 MiB</translation>
    </message>
</context>
<context>
    <name>PlayersIni</name>
    <message>
        <source>The file &quot;%1&quot; numbers more than %2 players; nothing was imported.</source>
        <extracomment>%1: the file&apos;s name; %2: the most players an import takes.</extracomment>
        <translation>Il file &quot;%1&quot; elenca più di %2 giocatori; non è stato importato nulla.</translation>
    </message>
</context>
<context>
    <name>RecordPicture</name>
    <message>
        <source>The picture is too large for a BMP file.</source>
        <translation>L&apos;immagine è troppo grande per un file BMP.</translation>
    </message>
    <message>
        <source>The record picture could not be written to &quot;%1&quot;: %2</source>
        <extracomment>%1: the picture&apos;s file name; %2: why, a clause.</extracomment>
        <translation>Impossibile scrivere l&apos;immagine del record in &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>RegText</name>
    <message>
        <source>the file is larger than 16 MiB</source>
        <translation>il file supera i 16 MiB</translation>
    </message>
    <message>
        <source>a key name is empty</source>
        <translation>un nome di chiave è vuoto</translation>
    </message>
    <message>
        <source>the file does not begin with &quot;REGEDIT4&quot;</source>
        <translation>il file non inizia con &quot;REGEDIT4&quot;</translation>
    </message>
    <message>
        <source>a line is neither a key header nor a value</source>
        <translation>una riga non è né un&apos;intestazione di chiave né un valore</translation>
    </message>
    <message>
        <source>a line is longer than 256 KiB</source>
        <translation>una riga è più lunga di 256 KiB</translation>
    </message>
    <message>
        <source>a line holds a NUL byte</source>
        <translation>una riga contiene un byte NUL</translation>
    </message>
    <message>
        <source>a line is not valid UTF-8</source>
        <translation>una riga non è UTF-8 valido</translation>
    </message>
    <message>
        <source>a key header does not end with &quot;]&quot;</source>
        <translation>un&apos;intestazione di chiave non termina con &quot;]&quot;</translation>
    </message>
    <message>
        <source>key deletions (&quot;[-...]&quot;) are not supported</source>
        <translation>le eliminazioni di chiavi (&quot;[-...]&quot;) non sono supportate</translation>
    </message>
    <message>
        <source>a key lies outside HKEY_CURRENT_USER</source>
        <translation>una chiave si trova fuori da HKEY_CURRENT_USER</translation>
    </message>
    <message>
        <source>keys are nested deeper than 32 levels</source>
        <translation>le chiavi sono annidate oltre 32 livelli</translation>
    </message>
    <message>
        <source>&quot;=&quot; is missing after a value name</source>
        <translation>manca &quot;=&quot; dopo un nome di valore</translation>
    </message>
    <message>
        <source>a value comes before the first key header</source>
        <translation>un valore viene prima della prima intestazione di chiave</translation>
    </message>
    <message>
        <source>unexpected text after a string value</source>
        <translation>testo inatteso dopo un valore stringa</translation>
    </message>
    <message>
        <source>a dword value needs exactly 8 hex digits</source>
        <translation>un valore dword richiede esattamente 8 cifre esadecimali</translation>
    </message>
    <message>
        <source>a hex(n): value has a bad type number</source>
        <translation>un valore hex(n): ha un numero di tipo non valido</translation>
    </message>
    <message>
        <source>value deletions (&quot;=-&quot;) are not supported</source>
        <translation>le eliminazioni di valori (&quot;=-&quot;) non sono supportate</translation>
    </message>
    <message>
        <source>a value is neither a string, a dword nor hex data</source>
        <translation>un valore non è né una stringa, né un dword, né dati esadecimali</translation>
    </message>
    <message>
        <source>a value&apos;s data is larger than 64 KiB</source>
        <translation>i dati di un valore superano i 64 KiB</translation>
    </message>
    <message>
        <source>a string holds an escape other than \\ or \&quot;</source>
        <translation>una stringa contiene un escape diverso da \\ o \&quot;</translation>
    </message>
    <message>
        <source>a string is not closed</source>
        <translation>una stringa non è chiusa</translation>
    </message>
    <message>
        <source>the file ends inside a continued hex value</source>
        <translation>il file termina dentro un valore esadecimale continuato</translation>
    </message>
    <message>
        <source>a continued hex value is longer than 256 KiB</source>
        <translation>un valore esadecimale continuato è più lungo di 256 KiB</translation>
    </message>
    <message>
        <source>a hex value holds a bad byte</source>
        <translation>un valore esadecimale contiene un byte non valido</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1: a line number of the registry file; %2: what is wrong with it.</extracomment>
        <translation>riga %1: %2</translation>
    </message>
    <message>
        <source>a name is longer than 1024 bytes</source>
        <translation>un nome è più lungo di 1024 byte</translation>
    </message>
    <message>
        <source>a name is not valid UTF-8</source>
        <translation>un nome non è UTF-8 valido</translation>
    </message>
    <message>
        <source>a name holds a control character</source>
        <translation>un nome contiene un carattere di controllo</translation>
    </message>
    <message>
        <source>a key name holds a backslash</source>
        <translation>un nome di chiave contiene una barra rovesciata</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>Changes cannot be saved.</source>
        <translation>Le modifiche non possono essere salvate.</translation>
    </message>
    <message>
        <source>The folder %1 of the registry file cannot be written: %2.</source>
        <extracomment>%1: a folder&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>Impossibile scrivere nella cartella %1 del file di registro: %2.</translation>
    </message>
    <message>
        <source>The registry file %1 is not a regular file.</source>
        <translation>Il file di registro %1 non è un file normale.</translation>
    </message>
    <message>
        <source>Cannot read the registry file: %1.</source>
        <extracomment>%1: why, a clause naming the file.</extracomment>
        <translation>Impossibile leggere il file di registro: %1.</translation>
    </message>
    <message>
        <source>The registry file %1 is a link that leads in a circle or through too many links.</source>
        <translation>Il file di registro %1 è un collegamento che gira in cerchio o passa per troppi collegamenti.</translation>
    </message>
    <message>
        <source>The registry file %1 is write-protected.</source>
        <translation>Il file di registro %1 è protetto da scrittura.</translation>
    </message>
    <message>
        <source>The registry file %1 cannot be written: %2.</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>Impossibile scrivere il file di registro %1: %2.</translation>
    </message>
    <message>
        <source>The registry file %1 cannot be reached: %2.</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>Il file di registro %1 non è raggiungibile: %2.</translation>
    </message>
    <message>
        <source>Cannot write the registry file %1, a link to %2,: %3.</source>
        <extracomment>%1: the link&apos;s name, %2: the file it leads to, both quoted; %3: the reason.</extracomment>
        <translation>Impossibile scrivere il file di registro %1, un collegamento a %2: %3.</translation>
    </message>
    <message>
        <source>Cannot write the registry file %1: %2.</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: the reason.</extracomment>
        <translation>Impossibile scrivere il file di registro %1: %2.</translation>
    </message>
    <message>
        <source>Cannot move aside the damaged registry file &quot;%1&quot;: %2.</source>
        <translation>Impossibile spostare da parte il file di registro danneggiato &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Cannot find a free name to keep the damaged registry file &quot;%1&quot;.</source>
        <translation>Impossibile trovare un nome libero per conservare il file di registro danneggiato &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot create the lock file &quot;%1&quot;: %2.</source>
        <translation>Impossibile creare il file di blocco &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>The registry file &quot;%1&quot; stays locked by another running copy of the game.</source>
        <translation>Il file di registro &quot;%1&quot; resta bloccato da un&apos;altra copia del gioco in esecuzione.</translation>
    </message>
    <message>
        <source>Cannot lock &quot;%1&quot;: %2.</source>
        <translation>Impossibile bloccare &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>type %1</source>
        <extracomment>A registry value&apos;s type given by its number, as in &quot;it is type 7, not REG_DWORD&quot;.</extracomment>
        <translation>tipo %1</translation>
    </message>
    <message>
        <source>Cannot create the key %1: %2.</source>
        <extracomment>%1: the key&apos;s name, quoted; %2: what is wrong with it.</extracomment>
        <translation>Impossibile creare la chiave %1: %2.</translation>
    </message>
    <message>
        <source>a new, empty registry is used</source>
        <extracomment>The end of &quot;It was left as it is and ...&quot; or &quot;It was kept as &lt;file&gt; and ...&quot;.</extracomment>
        <translation>si usa un registro nuovo e vuoto</translation>
    </message>
    <message>
        <source>Cannot find the home folder, where the registry file is kept.</source>
        <translation>Impossibile trovare la cartella home, dove si trova il file di registro.</translation>
    </message>
    <message>
        <source>The registry in memory is damaged (%1).</source>
        <extracomment>%1: what is wrong with it.</extracomment>
        <translation>Il registro in memoria è danneggiato (%1).</translation>
    </message>
    <message>
        <source>The registry file %1 is damaged (%2).</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: what is wrong with it.</extracomment>
        <translation>Il file di registro %1 è danneggiato (%2).</translation>
    </message>
    <message>
        <source>It was left as it is and %1.</source>
        <extracomment>%1: what the game does instead, e.g. &quot;a new, empty registry is used&quot;.</extracomment>
        <translation>È stato lasciato com&apos;è e %1.</translation>
    </message>
    <message>
        <source>It was kept as %1 and %2.</source>
        <extracomment>%1: the name of the file kept aside, quoted; %2: what the game does instead.</extracomment>
        <translation>È stato conservato come %1 e %2.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1 for the registry file: %2.</source>
        <extracomment>%1: the folder&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>Impossibile creare la cartella %1 per il file di registro: %2.</translation>
    </message>
    <message>
        <source>The registry would grow beyond 16 MiB; the last changes were not written.</source>
        <translation>Il registro supererebbe i 16 MiB; le ultime modifiche non sono state scritte.</translation>
    </message>
    <message>
        <source>replaced by the registry in memory</source>
        <extracomment>The end of &quot;It was left as it is and ...&quot; or &quot;It was kept as &lt;file&gt; and ...&quot;.</extracomment>
        <translation>sostituito dal registro in memoria</translation>
    </message>
    <message>
        <source>keys nest at most 32 levels deep</source>
        <translation>le chiavi si annidano al massimo per 32 livelli</translation>
    </message>
    <message>
        <source>HKEY_CURRENT_USER itself cannot be deleted.</source>
        <translation>HKEY_CURRENT_USER stessa non può essere eliminata.</translation>
    </message>
    <message>
        <source>Cannot delete the key %1: it has subkeys, which go first.</source>
        <extracomment>%1: the key&apos;s name, quoted.</extracomment>
        <translation>Impossibile eliminare la chiave %1: ha delle sottochiavi, che vanno eliminate prima.</translation>
    </message>
    <message>
        <source>Cannot read the value %1 of the key %2: %3.</source>
        <extracomment>%1: the value&apos;s name, %2: the key&apos;s name, both quoted; %3: what is wrong.</extracomment>
        <translation>Impossibile leggere il valore %1 della chiave %2: %3.</translation>
    </message>
    <message>
        <source>Cannot write the value %1 of the key %2: %3.</source>
        <extracomment>%1: the value&apos;s name, %2: the key&apos;s name, both quoted; %3: what is wrong.</extracomment>
        <translation>Impossibile scrivere il valore %1 della chiave %2: %3.</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>non esiste</translation>
    </message>
    <message>
        <source>it is %1, not a string</source>
        <extracomment>%1: the value&apos;s type, e.g. REG_DWORD.</extracomment>
        <translation>è %1, non una stringa</translation>
    </message>
    <message>
        <source>it is %1, not REG_DWORD</source>
        <translation>è %1, non REG_DWORD</translation>
    </message>
    <message>
        <source>a REG_DWORD of %1 bytes</source>
        <translation>un REG_DWORD di %1 byte</translation>
    </message>
    <message>
        <source>it is %1, not REG_BINARY</source>
        <translation>è %1, non REG_BINARY</translation>
    </message>
    <message>
        <source>it holds %1 bytes, more than %2</source>
        <translation>contiene %1 byte, più di %2</translation>
    </message>
    <message>
        <source>it holds %1 bytes, not the 8 of a number</source>
        <translation>contiene %1 byte, non gli 8 di un numero</translation>
    </message>
    <message>
        <source>the data are larger than 64 KiB</source>
        <translation>i dati superano i 64 KiB</translation>
    </message>
    <message>
        <source>the key no longer exists</source>
        <translation>la chiave non esiste più</translation>
    </message>
</context>
<context>
    <name>TAnalysis</name>
    <message>
        <source>NOT SAVED - The field is actually solved [%1, %2]</source>
        <extracomment>Loss report; %1, %2: column and row of a cell that could be opened safely.</extracomment>
        <translation>NON SALVATO - Il campo è in realtà risolto [%1, %2]</translation>
    </message>
    <message>
        <source>NOT SAVED - You could solve indirectly [%1, %2]</source>
        <extracomment>Loss report; %1, %2: column and row of a cell that could be opened safely.</extracomment>
        <translation>NON SALVATO - Potevi risolvere indirettamente [%1, %2]</translation>
    </message>
    <message>
        <source>NOT SAVED - You could solve using the number of mines left</source>
        <translation>NON SALVATO - Potevi risolvere con il numero di mine rimaste</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Si è verificato un errore imprevisto.</translation>
    </message>
</context>
<context>
    <name>TGame</name>
    <message>
        <source>Paused</source>
        <extracomment>Status bar, short: the game is paused.</extracomment>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>H:%1</source>
        <extracomment>Status bar, short: the best (&quot;high score&quot;) time in seconds of this level.</extracomment>
        <translation>R:%1</translation>
    </message>
    <message>
        <source>L:%1</source>
        <extracomment>Status bar, short: the last game&apos;s time in seconds.</extracomment>
        <translation>U:%1</translation>
    </message>
    <message>
        <source>Replay</source>
        <extracomment>Status bar, short: this game replays the last board (not ranked).</extracomment>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Guess?</source>
        <extracomment>Status bar, short: this board may need a guess.</extracomment>
        <translation>Rischio</translation>
    </message>
    <message>
        <source>Eff: %1% (%2)</source>
        <extracomment>Status bar: this game&apos;s efficiency in percent (%1) and the last game&apos;s (%2).</extracomment>
        <translation>Eff: %1% (%2)</translation>
    </message>
    <message>
        <source>ETA: %1 (%2)</source>
        <extracomment>Status bar: estimated seconds to finish (%1, three digits) and the last estimate (%2).</extracomment>
        <translation>Prev: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 - Time :%2 Mines: %3 Eff: %4 ETA: %5</source>
        <extracomment>The tray icon&apos;s tooltip: %1 the player&apos;s name, %2 seconds played, %3 mines left, %4 efficiency in percent, %5 estimated seconds to finish.</extracomment>
        <translation>%1 - Tempo: %2 Mine: %3 Eff: %4 Prev: %5</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <extracomment>%1: the file&apos;s name (DEBUG.BIN); %2: why, a clause.</extracomment>
        <translation>Impossibile scrivere &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>TMainAccessible</name>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Mines left</source>
        <translation>Mine rimaste</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Contatori</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>coperta</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>bandierina</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>punto interrogativo</translation>
    </message>
    <message>
        <source>exploded mine</source>
        <translation>mina esplosa</translation>
    </message>
    <message>
        <source>wrong flag</source>
        <translation>bandierina sbagliata</translation>
    </message>
    <message>
        <source>mine</source>
        <translation>mina</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuota</translation>
    </message>
    <message>
        <source>New game (game lost)</source>
        <translation>Nuova partita (partita persa)</translation>
    </message>
    <message>
        <source>New game (game won)</source>
        <translation>Nuova partita (partita vinta)</translation>
    </message>
</context>
<context>
    <name>TPlayerList</name>
    <message>
        <source>You can play on, but players, settings and best times cannot be saved.</source>
        <translation>Puoi continuare a giocare, ma giocatori, impostazioni e tempi migliori non possono essere salvati.</translation>
    </message>
    <message>
        <source>There is no player named &quot;%1&quot; to delete.</source>
        <translation>Non c&apos;è alcun giocatore di nome &quot;%1&quot; da eliminare.</translation>
    </message>
    <message>
        <source>The changes of this run were not saved.</source>
        <translation>Le modifiche di questa sessione non sono state salvate.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the player in use and cannot be deleted. Choose another player first, then delete this one.</source>
        <extracomment>%1: a player&apos;s name.</extracomment>
        <translation>&quot;%1&quot; è il giocatore in uso e non può essere eliminato. Scegli prima un altro giocatore, poi elimina questo.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; differs from the player &quot;%2&quot; only in letter case, and the two cannot be stored apart. Choose &quot;%2&quot; or another name.</source>
        <extracomment>%1: the name typed; %2: the stored player&apos;s name, which differs only in letter case.</extracomment>
        <translation>Il nome &quot;%1&quot; differisce dal giocatore &quot;%2&quot; solo per maiuscole e minuscole, e i due non possono essere salvati separatamente. Scegli &quot;%2&quot; o un altro nome.</translation>
    </message>
</context>
<context>
    <name>TProgressWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>%1 of %2 players</source>
        <translation>%1 di %2 giocatori</translation>
    </message>
</context>
<context>
    <name>TStatisticsChart</name>
    <message>
        <source>No game won yet</source>
        <translation>Nessuna partita vinta finora</translation>
    </message>
    <message>
        <source>Won games, oldest first</source>
        <translation>Partite vinte, dalla più vecchia</translation>
    </message>
    <message>
        <source>● Time (seconds)</source>
        <translation>● Tempo (secondi)</translation>
    </message>
    <message>
        <source>3BV/s ■</source>
        <translation>3BV/s ■</translation>
    </message>
    <message>
        <source>Best %1 s</source>
        <translation>Migliore %1 s</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>Kestrove 2000, version 1.0</source>
        <translation>Kestrove 2000, versione 1.0</translation>
    </message>
    <message>
        <source>Written by the Kestrove 2000 team</source>
        <translation>Scritto dal team di Kestrove 2000</translation>
    </message>
    <message>
        <source>Copyright (c) 2000, licence GPL 3 or later</source>
        <translation>Copyright (c) 2000, licenza GPL 3 o successiva</translation>
    </message>
    <message>
        <source>Clear the field without setting off a mine:</source>
        <translation>Sgombra il campo senza far saltare le mine:</translation>
    </message>
    <message>
        <source>think before you click, and when no safe move</source>
        <translation>pensa prima di cliccare; se non restano mosse</translation>
    </message>
    <message>
        <source>is left, the game may save you. Good luck!</source>
        <translation>sicure, il gioco può salvarti. Buona fortuna!</translation>
    </message>
    <message>
        <source>Thanks to:</source>
        <translation>Grazie a:</translation>
    </message>
    <message>
        <source>the old puzzle of hidden mines, for the rules;</source>
        <translation>l&apos;antico gioco delle mine nascoste, per le regole;</translation>
    </message>
    <message>
        <source>our own pixel art and synthesized sounds;</source>
        <translation>la nostra pixel art e i nostri suoni sintetizzati;</translation>
    </message>
    <message>
        <source>Qt, SDL and the X Window System.</source>
        <translation>Qt, SDL e l&apos;X Window System.</translation>
    </message>
    <message>
        <source>About Kestrove 2000</source>
        <translation>Informazioni su Kestrove 2000</translation>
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
        <translation>Campo personalizzato</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Altezza:</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Larghezza:</translation>
    </message>
    <message>
        <source>&amp;Mines:</source>
        <translation>&amp;Mine:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Reset to begginer</source>
        <translation>Ripristina Principiante</translation>
    </message>
    <message>
        <source>Reset to intermediate</source>
        <translation>Ripristina Intermedio</translation>
    </message>
    <message>
        <source>Reset to expert</source>
        <translation>Ripristina Esperto</translation>
    </message>
    <message>
        <source>Field is too big for the current screen resolution.</source>
        <translation>Il campo è troppo grande per la risoluzione attuale dello schermo.</translation>
    </message>
</context>
<context>
    <name>TfrmHelp</name>
    <message>
        <source>Kestrove Help</source>
        <translation>Guida di Kestrove</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Trova:</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Non trovato</translation>
    </message>
</context>
<context>
    <name>TfrmMAP</name>
    <message>
        <source>Select MAP</source>
        <translation>Scegli mappa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Congratulations!<byte value="xd"/>
You have a hi score no. %1</source>
        <extracomment>%1: the place (1 to 10) in the level&apos;s best times.</extracomment>
        <translation>Complimenti!<byte value="xd"/>
Sei al %1° posto tra i tempi migliori</translation>
    </message>
    <message>
        <source>INI files</source>
        <translation>File INI</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <source>Exporting players</source>
        <translation>Esportazione dei giocatori</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was not found: no players were imported from it.</source>
        <extracomment>%1: the file&apos;s full path.</extracomment>
        <translation>Il file &quot;%1&quot; non è stato trovato: nessun giocatore è stato importato.</translation>
    </message>
    <message>
        <source>Importing players</source>
        <translation>Importazione dei giocatori</translation>
    </message>
    <message>
        <source>Eff: 90%</source>
        <extracomment>Status bar before the first second of play: efficiency in percent.</extracomment>
        <translation>Eff: 90%</translation>
    </message>
    <message>
        <source>ETA: 999</source>
        <extracomment>Status bar before the first second of play: estimated seconds left.</extracomment>
        <translation>Prev: 999</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partita</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>&amp;Replay this board</source>
        <translation>&amp;Rigioca questo campo</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>Pa&amp;usa</translation>
    </message>
    <message>
        <source>Change &amp;player...</source>
        <translation>Cambia &amp;giocatore...</translation>
    </message>
    <message>
        <source>&amp;Open WAD...</source>
        <translation>Apri &amp;WAD...</translation>
    </message>
    <message>
        <source>Clo&amp;se WAD</source>
        <translation>&amp;Chiudi WAD</translation>
    </message>
    <message>
        <source>&amp;Dump DEBUG file</source>
        <translation>Salva file &amp;DEBUG</translation>
    </message>
    <message>
        <source>&amp;Load DEBUG file</source>
        <translation>Carica &amp;file DEBUG</translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>&amp;Principiante</translation>
    </message>
    <message>
        <source>&amp;Intermediate</source>
        <translation>&amp;Intermedio</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>Espert&amp;o</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>Personali&amp;zzato...</translation>
    </message>
    <message>
        <source>&amp;Marks (?)</source>
        <translation>Contra&amp;ssegni (?)</translation>
    </message>
    <message>
        <source>Best &amp;Times...</source>
        <translation>&amp;Tempi migliori...</translation>
    </message>
    <message>
        <source>St&amp;atistics...</source>
        <translation>St&amp;atistiche...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Skins...</source>
        <translation>&amp;Skin...</translation>
    </message>
    <message>
        <source>Soun&amp;d...</source>
        <translation>S&amp;uoni...</translation>
    </message>
    <message>
        <source>System &amp;tray...</source>
        <translation>Area di &amp;notifica...</translation>
    </message>
    <message>
        <source>Double&amp;click for new game</source>
        <translation>&amp;Doppio clic per nuova partita</translation>
    </message>
    <message>
        <source>&amp;Always on top</source>
        <translation>Sempre in &amp;primo piano</translation>
    </message>
    <message>
        <source>Center &amp;window</source>
        <translation>&amp;Centra finestra</translation>
    </message>
    <message>
        <source>Show status &amp;bar</source>
        <translation>Mostra barra di s&amp;tato</translation>
    </message>
    <message>
        <source>&amp;Open 5% on start</source>
        <translation>&amp;Apri il 5% all&apos;inizio</translation>
    </message>
    <message>
        <source>E&amp;rror correction</source>
        <translation>Correzione &amp;errori</translation>
    </message>
    <message>
        <source>Sa&amp;ve if not solveable</source>
        <translation>Sal&amp;va se irrisolvibile</translation>
    </message>
    <message>
        <source>&amp;No guessing</source>
        <translation>Senza &amp;indovinare</translation>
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
        <translation>&amp;Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>&amp;Riduci</translation>
    </message>
    <message>
        <source>&amp;Export players data...</source>
        <translation>Esp&amp;orta dati giocatori...</translation>
    </message>
    <message>
        <source>&amp;Import players data...</source>
        <translation>I&amp;mporta dati giocatori...</translation>
    </message>
    <message>
        <source>Configure mouse...</source>
        <translation>Configura mouse...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Argomenti della guida</translation>
    </message>
    <message>
        <source>&amp;About Kestrove</source>
        <translation>&amp;Informazioni su Kestrove</translation>
    </message>
    <message>
        <source>%1 - Kestrove</source>
        <extracomment>The main window&apos;s caption while a player plays; %1: the player&apos;s name.</extracomment>
        <translation>%1 - Kestrove</translation>
    </message>
    <message>
        <source>The help text &quot;%1&quot; was not found in the current folder nor in the game&apos;s folders (%2).</source>
        <extracomment>%1: the help file&apos;s name; %2: the folders searched, comma-separated.</extracomment>
        <translation>Il testo della guida &quot;%1&quot; non è stato trovato né nella cartella attuale né nelle cartelle del gioco (%2).</translation>
    </message>
    <message>
        <source>The help text &quot;%1&quot; could not be read.</source>
        <translation>Impossibile leggere il testo della guida &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>No mouse settings program was found. Install the settings of your desktop (for example gnome-control-center, xfce4-mouse-settings or lxinput) to set the pointer here.</source>
        <translation>Non è stato trovato alcun programma di impostazione del mouse. Installa le impostazioni del tuo desktop (per esempio gnome-control-center, xfce4-mouse-settings o lxinput) per impostare qui il puntatore.</translation>
    </message>
    <message>
        <source>The mouse settings program &quot;%1&quot; could not be started.</source>
        <translation>Impossibile avviare il programma di impostazione del mouse &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Invalid %1 bitmap, defaults loaded.</source>
        <extracomment>%1: the skin file&apos;s name, e.g. TILES.BMP.</extracomment>
        <translation>Immagine %1 non valida, caricate quelle predefinite.</translation>
    </message>
    <message>
        <source>Open WAD file</source>
        <translation>Apri file WAD</translation>
    </message>
    <message>
        <source>WAD files</source>
        <translation>File WAD</translation>
    </message>
</context>
<context>
    <name>TfrmScore</name>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondi</translation>
    </message>
    <message>
        <source>Average : %1 seconds</source>
        <translation>Media: %1 secondi</translation>
    </message>
    <message>
        <source>Hi Scores</source>
        <translation>Tempi migliori</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Principiante</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Intermedio</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Esperto</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Nome:</translation>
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
        <translation>Scegli giocatore</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Are you sure you want to delete player %1</source>
        <extracomment>%1: the player&apos;s name; the sentence has no full stop.</extracomment>
        <translation>Eliminare davvero il giocatore %1?</translation>
    </message>
</context>
<context>
    <name>TfrmSkins</name>
    <message>
        <source>Skins</source>
        <translation>Skin</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>TfrmSound</name>
    <message>
        <source>Start game</source>
        <translation>Inizio partita</translation>
    </message>
    <message>
        <source>No way</source>
        <translation>Niente da fare</translation>
    </message>
    <message>
        <source>Set mine</source>
        <translation>Metti bandierina</translation>
    </message>
    <message>
        <source>Single click</source>
        <translation>Clic singolo</translation>
    </message>
    <message>
        <source>Double click</source>
        <translation>Doppio clic</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>Morte</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>Tempi migliori</translation>
    </message>
    <message>
        <source>Victory</source>
        <translation>Vittoria</translation>
    </message>
    <message>
        <source>Enable sounds</source>
        <translation>Attiva i suoni</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Suoni</translation>
    </message>
</context>
<context>
    <name>TfrmStatistics</name>
    <message>
        <source>Games played: %1
</source>
        <translation>Partite giocate: %1
</translation>
    </message>
    <message>
        <source>Won: %1    Lost: %2
</source>
        <translation>Vinte: %1    Perse: %2
</translation>
    </message>
    <message>
        <source>Win rate: %1 %
</source>
        <extracomment>%1: the share of games won, in percent, with one decimal.</extracomment>
        <translation>Percentuale di vittorie: %1 %
</translation>
    </message>
    <message>
        <source>Current winning streak: %1    Longest: %2
</source>
        <translation>Serie di vittorie attuale: %1    Più lunga: %2
</translation>
    </message>
    <message>
        <source>Best time: %1 seconds    Average: %2 seconds</source>
        <translation>Tempo migliore: %1 secondi    Media: %2 secondi</translation>
    </message>
    <message>
        <source>Best time: none    Average: none</source>
        <translation>Tempo migliore: nessuno    Media: nessuna</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Column headers of the list of won games.</extracomment>
        <translation>Partita</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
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
        <translation>&amp;Azzera</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Reset the statistics of %1 for &quot;%2&quot;?</source>
        <extracomment>%1: the player&apos;s name; %2: the tab&apos;s name (Beginner, ..., WAD).</extracomment>
        <translation>Azzerare le statistiche di %1 per &quot;%2&quot;?</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Principiante</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Intermedio</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Esperto</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Replica</translation>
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
        <translation>File eseguibili (*.exe, *.dll)</translation>
    </message>
    <message>
        <source>Icon files (*.ico)</source>
        <translation>File di icone (*.ico)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>System tray options</source>
        <translation>Opzioni dell&apos;area di notifica</translation>
    </message>
    <message>
        <source>Tray icon</source>
        <translation>Icona di notifica</translation>
    </message>
    <message>
        <source>Use default icon</source>
        <translation>Usa l&apos;icona predefinita</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Display status text</source>
        <translation>Mostra testo di stato</translation>
    </message>
    <message>
        <source>Right click closes Kestrove</source>
        <translation>Il clic destro chiude Kestrove</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>(no icon: the game&apos;s own is used)</source>
        <translation>(nessuna icona: si usa quella del gioco)</translation>
    </message>
</context>
<context>
    <name>WAD</name>
    <message>
        <source>Cannot open %1: %2</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: why.</extracomment>
        <translation>Impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>Invalid WAD signature in %1</source>
        <translation>Firma WAD non valida in %1</translation>
    </message>
    <message>
        <source>Cannot read %1 at offset %2: the file ends early or cannot be read</source>
        <translation>Impossibile leggere %1 all&apos;offset %2: il file finisce prima o non è leggibile</translation>
    </message>
    <message>
        <source>The directory of %1 (%2 entries at offset %3) lies beyond the end of the file (%4 bytes)</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: a count; %3: an offset; %4: the file&apos;s size.</extracomment>
        <translation>La directory di %1 (%2 voci all&apos;offset %3) va oltre la fine del file (%4 byte)</translation>
    </message>
    <message>
        <source>Lump %1 of %2 has a negative size (%3)</source>
        <translation>Il lump %1 di %2 ha una dimensione negativa (%3)</translation>
    </message>
    <message>
        <source>Lump %1 of %2 claims %3 bytes, more than the whole file holds (%4)</source>
        <translation>Il lump %1 di %2 dichiara %3 byte, più di quanti ne contenga l&apos;intero file (%4)</translation>
    </message>
    <message>
        <source>Lump %1 of %2 holds %3 bytes, more than a map can use (%4)</source>
        <translation>Il lump %1 di %2 contiene %3 byte, più di quanti una mappa possa usarne (%4)</translation>
    </message>
    <message>
        <source>Lump %1 of %2 (%3 bytes at offset %4) lies beyond the end of the file (%5 bytes)</source>
        <translation>Il lump %1 di %2 (%3 byte all&apos;offset %4) va oltre la fine del file (%5 byte)</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>Where a map lies: %1 the map&apos;s name (MAP01, E1M1), %2 the file&apos;s name, quoted.</extracomment>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>The THINGS lump of %1 holds no complete thing (%2 bytes)</source>
        <extracomment>%1: where, e.g. MAP01 in &quot;x.wad&quot;; %2: a number of bytes.</extracomment>
        <translation>Il lump THINGS di %1 non contiene alcun oggetto completo (%2 byte)</translation>
    </message>
    <message>
        <source>The VERTEXES lump of %1 holds no complete vertex (%2 bytes)</source>
        <translation>Il lump VERTEXES di %1 non contiene alcun vertice completo (%2 byte)</translation>
    </message>
    <message>
        <source>The vertices of %1 all lie on one line (%2 wide, %3 high)</source>
        <translation>I vertici di %1 stanno tutti su una linea (%2 di larghezza, %3 di altezza)</translation>
    </message>
    <message>
        <source>The BLOCKMAP lump of %1 is too short for its header (%2 bytes)</source>
        <translation>Il lump BLOCKMAP di %1 è troppo corto per la sua intestazione (%2 byte)</translation>
    </message>
    <message>
        <source>The BLOCKMAP of %1 has no blocks (%2 columns by %3 rows)</source>
        <translation>La BLOCKMAP di %1 non ha blocchi (%2 colonne per %3 righe)</translation>
    </message>
    <message>
        <source>The BLOCKMAP of %1 is cut short: %2 blocks need %3 bytes of header and offsets, the lump holds %4</source>
        <translation>La BLOCKMAP di %1 è troncata: %2 blocchi richiedono %3 byte di intestazione e offset, il lump ne contiene %4</translation>
    </message>
    <message>
        <source>The BLOCKMAP of %1 points block %2 outside the lump (word %3 of %4)</source>
        <translation>La BLOCKMAP di %1 fa puntare il blocco %2 fuori dal lump (parola %3 di %4)</translation>
    </message>
</context>
</TS>
