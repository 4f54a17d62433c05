<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>FileIO</name>
    <message>
        <source>%1 is a folder, not a regular file</source>
        <translation>%1 es una carpeta, no un archivo normal</translation>
    </message>
    <message>
        <source>%1 is a named pipe, not a regular file</source>
        <translation>%1 es una tubería con nombre, no un archivo normal</translation>
    </message>
    <message>
        <source>%1 is a socket, not a regular file</source>
        <translation>%1 es un socket, no un archivo normal</translation>
    </message>
    <message>
        <source>%1 is a device, not a regular file</source>
        <translation>%1 es un dispositivo, no un archivo normal</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <extracomment>A clause of a longer message; %1: a file&apos;s name, quoted.</extracomment>
        <translation>%1 no existe</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>A clause of a longer message; %1: a file&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes</source>
        <extracomment>A clause of a longer message; %1: a file&apos;s name, quoted; %2: a number of bytes.</extracomment>
        <translation>%1 supera los %2 bytes</translation>
    </message>
    <message>
        <source>%1 ended after %2 of its %3 bytes</source>
        <translation>%1 terminó tras %2 de sus %3 bytes</translation>
    </message>
    <message>
        <source>%1 ends at byte %2, before the %3 bytes at offset %4</source>
        <extracomment>%1: a file&apos;s name, quoted; %2, %4: byte offsets; %3: a number of bytes.</extracomment>
        <translation>%1 termina en el byte %2, antes de los %3 bytes de la posición %4</translation>
    </message>
    <message>
        <source>its links lead in a circle or through too many</source>
        <extracomment>Why a file could not be saved, a clause: &quot;it&quot; is the file.</extracomment>
        <translation>sus enlaces forman un círculo o pasan por demasiados</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is write-protected</source>
        <translation>está protegido contra escritura</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>la carpeta %1 no existe</translation>
    </message>
    <message>
        <source>no free name for a temporary file</source>
        <translation>no hay ningún nombre libre para un archivo temporal</translation>
    </message>
    <message>
        <source>The file %1 was saved, but it could not keep its group &quot;%2&quot;; it now belongs to group &quot;%3&quot;.</source>
        <extracomment>%1: the file&apos;s name, quoted; %2, %3: the names of user groups.</extracomment>
        <translation>El archivo %1 se guardó, pero no pudo conservar su grupo «%2»; ahora pertenece al grupo «%3».</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>The file &quot;%1&quot; is larger than 16 MiB; it is not read as an INI file.</source>
        <extracomment>%1: the file&apos;s name.</extracomment>
        <translation>El archivo «%1» supera los 16 MiB; no se lee como archivo INI.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is not a regular file.</source>
        <translation>No se puede leer «%1»: no es un archivo normal.</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;: %2.</source>
        <extracomment>%1: the file&apos;s name; %2: the system&apos;s reason.</extracomment>
        <translation>No se puede leer el archivo «%1»: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has a line longer than 64 KiB (line %2); it is not read as an INI file.</source>
        <extracomment>%1: the file&apos;s name; %2: a line number.</extracomment>
        <translation>El archivo «%1» tiene una línea de más de 64 KiB (línea %2); no se lee como archivo INI.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <extracomment>%1: the file&apos;s name; followed by the reason in a message of its own.</extracomment>
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <source>the section name &quot;%1&quot; cannot stand in the file</source>
        <translation>el nombre de sección «%1» no puede figurar en el archivo</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; cannot stand in the file</source>
        <translation>la clave «%1» no puede figurar en el archivo</translation>
    </message>
    <message>
        <source>the value of &quot;%1&quot; holds a line break</source>
        <translation>el valor de «%1» contiene un salto de línea</translation>
    </message>
    <message>
        <source>the value of &quot;%1&quot; is longer than a line may be</source>
        <translation>el valor de «%1» es más largo de lo que puede ser una línea</translation>
    </message>
    <message>
        <source>the file would be larger than 16 MiB</source>
        <translation>el archivo superaría los 16 MiB</translation>
    </message>
</context>
<context>
    <name>PlayersIni</name>
    <message>
        <source>The file &quot;%1&quot; numbers more than %2 players; nothing was imported.</source>
        <extracomment>%1: the file&apos;s name; %2: the most players an import takes.</extracomment>
        <translation>El archivo «%1» enumera más de %2 jugadores; no se importó nada.</translation>
    </message>
</context>
<context>
    <name>RecordPicture</name>
    <message>
        <source>The picture is too large for a BMP file.</source>
        <translation>La imagen es demasiado grande para un archivo BMP.</translation>
    </message>
    <message>
        <source>The record picture could not be written to &quot;%1&quot;: %2</source>
        <extracomment>%1: the picture&apos;s file name; %2: why, a clause.</extracomment>
        <translation>No se pudo escribir la imagen de récord en «%1»: %2</translation>
    </message>
</context>
<context>
    <name>RegText</name>
    <message>
        <source>the file is larger than 16 MiB</source>
        <translation>el archivo supera los 16 MiB</translation>
    </message>
    <message>
        <source>a key name is empty</source>
        <translation>un nombre de clave está vacío</translation>
    </message>
    <message>
        <source>the file does not begin with &quot;REGEDIT4&quot;</source>
        <translation>el archivo no empieza por «REGEDIT4»</translation>
    </message>
    <message>
        <source>a line is neither a key header nor a value</source>
        <translation>una línea no es ni una cabecera de clave ni un valor</translation>
    </message>
    <message>
        <source>a line is longer than 256 KiB</source>
        <translation>una línea supera los 256 KiB</translation>
    </message>
    <message>
        <source>a line holds a NUL byte</source>
        <translation>una línea contiene un byte NUL</translation>
    </message>
    <message>
        <source>a line is not valid UTF-8</source>
        <translation>una línea no es UTF-8 válido</translation>
    </message>
    <message>
        <source>a key header does not end with &quot;]&quot;</source>
        <translation>una cabecera de clave no termina en «]»</translation>
    </message>
    <message>
        <source>key deletions (&quot;[-...]&quot;) are not supported</source>
        <translation>no se admite borrar claves («[-...]»)</translation>
    </message>
    <message>
        <source>a key lies outside HKEY_CURRENT_USER</source>
        <translation>una clave está fuera de HKEY_CURRENT_USER</translation>
    </message>
    <message>
        <source>keys are nested deeper than 32 levels</source>
        <translation>las claves se anidan a más de 32 niveles</translation>
    </message>
    <message>
        <source>&quot;=&quot; is missing after a value name</source>
        <translation>falta «=» tras un nombre de valor</translation>
    </message>
    <message>
        <source>a value comes before the first key header</source>
        <translation>un valor aparece antes de la primera cabecera de clave</translation>
    </message>
    <message>
        <source>unexpected text after a string value</source>
        <translation>texto inesperado tras un valor de cadena</translation>
    </message>
    <message>
        <source>a dword value needs exactly 8 hex digits</source>
        <translation>un valor dword necesita exactamente 8 dígitos hexadecimales</translation>
    </message>
    <message>
        <source>a hex(n): value has a bad type number</source>
        <translation>un valor hex(n): tiene un número de tipo incorrecto</translation>
    </message>
    <message>
        <source>value deletions (&quot;=-&quot;) are not supported</source>
        <translation>no se admite borrar valores («=-»)</translation>
    </message>
    <message>
        <source>a value is neither a string, a dword nor hex data</source>
        <translation>un valor no es ni una cadena, ni un dword, ni datos hex</translation>
    </message>
    <message>
        <source>a value&apos;s data is larger than 64 KiB</source>
        <translation>los datos de un valor superan los 64 KiB</translation>
    </message>
    <message>
        <source>a string holds an escape other than \\ or \&quot;</source>
        <translation>una cadena contiene un escape distinto de \\ o \&quot;</translation>
    </message>
    <message>
        <source>a string is not closed</source>
        <translation>una cadena no está cerrada</translation>
    </message>
    <message>
        <source>the file ends inside a continued hex value</source>
        <translation>el archivo termina dentro de un valor hex continuado</translation>
    </message>
    <message>
        <source>a continued hex value is longer than 256 KiB</source>
        <translation>un valor hex continuado supera los 256 KiB</translation>
    </message>
    <message>
        <source>a hex value holds a bad byte</source>
        <translation>un valor hex contiene un byte incorrecto</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1: a line number of the registry file; %2: what is wrong with it.</extracomment>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>a name is longer than 1024 bytes</source>
        <translation>un nombre supera los 1024 bytes</translation>
    </message>
    <message>
        <source>a name is not valid UTF-8</source>
        <translation>un nombre no es UTF-8 válido</translation>
    </message>
    <message>
        <source>a name holds a control character</source>
        <translation>un nombre contiene un carácter de control</translation>
    </message>
    <message>
        <source>a key name holds a backslash</source>
        <translation>un nombre de clave contiene una barra invertida</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>Changes cannot be saved.</source>
        <translation>Los cambios no se pueden guardar.</translation>
    </message>
    <message>
        <source>The folder %1 of the registry file cannot be written: %2.</source>
        <extracomment>%1: a folder&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>No se puede escribir en la carpeta %1 del archivo del registro: %2.</translation>
    </message>
    <message>
        <source>The registry file %1 is not a regular file.</source>
        <translation>El archivo del registro %1 no es un archivo normal.</translation>
    </message>
    <message>
        <source>Cannot read the registry file: %1.</source>
        <extracomment>%1: why, a clause naming the file.</extracomment>
        <translation>No se puede leer el archivo del registro: %1.</translation>
    </message>
    <message>
        <source>The registry file %1 is a link that leads in a circle or through too many links.</source>
        <translation>El archivo del registro %1 es un enlace que forma un círculo o pasa por demasiados enlaces.</translation>
    </message>
    <message>
        <source>The registry file %1 is write-protected.</source>
        <translation>El archivo del registro %1 está protegido contra escritura.</translation>
    </message>
    <message>
        <source>The registry file %1 cannot be written: %2.</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>No se puede escribir el archivo del registro %1: %2.</translation>
    </message>
    <message>
        <source>The registry file %1 cannot be reached: %2.</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>No se puede acceder al archivo del registro %1: %2.</translation>
    </message>
    <message>
        <source>Cannot write the registry file %1, a link to %2,: %3.</source>
        <extracomment>%1: the link&apos;s name, %2: the file it leads to, both quoted; %3: the reason.</extracomment>
        <translation>No se puede escribir el archivo del registro %1, un enlace a %2: %3.</translation>
    </message>
    <message>
        <source>Cannot write the registry file %1: %2.</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: the reason.</extracomment>
        <translation>No se puede escribir el archivo del registro %1: %2.</translation>
    </message>
    <message>
        <source>Cannot move aside the damaged registry file &quot;%1&quot;: %2.</source>
        <translation>No se puede apartar el archivo del registro dañado «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot find a free name to keep the damaged registry file &quot;%1&quot;.</source>
        <translation>No se encuentra un nombre libre para conservar el archivo del registro dañado «%1».</translation>
    </message>
    <message>
        <source>Cannot create the lock file &quot;%1&quot;: %2.</source>
        <translation>No se puede crear el archivo de bloqueo «%1»: %2.</translation>
    </message>
    <message>
        <source>The registry file &quot;%1&quot; stays locked by another running copy of the game.</source>
        <translation>El archivo del registro «%1» sigue bloqueado por otra copia del juego en ejecución.</translation>
    </message>
    <message>
        <source>Cannot lock &quot;%1&quot;: %2.</source>
        <translation>No se puede bloquear «%1»: %2.</translation>
    </message>
    <message>
        <source>type %1</source>
        <extracomment>A registry value&apos;s type given by its number, as in &quot;it is type 7, not REG_DWORD&quot;.</extracomment>
        <translation>tipo %1</translation>
    </message>
    <message>
        <source>Cannot create the key %1: %2.</source>
        <extracomment>%1: the key&apos;s name, quoted; %2: what is wrong with it.</extracomment>
        <translation>No se puede crear la clave %1: %2.</translation>
    </message>
    <message>
        <source>a new, empty registry is used</source>
        <extracomment>The end of &quot;It was left as it is and ...&quot; or &quot;It was kept as &lt;file&gt; and ...&quot;.</extracomment>
        <translation>se usa un registro nuevo y vacío</translation>
    </message>
    <message>
        <source>Cannot find the home folder, where the registry file is kept.</source>
        <translation>No se encuentra la carpeta personal, donde se guarda el archivo del registro.</translation>
    </message>
    <message>
        <source>The registry in memory is damaged (%1).</source>
        <extracomment>%1: what is wrong with it.</extracomment>
        <translation>El registro en memoria está dañado (%1).</translation>
    </message>
    <message>
        <source>The registry file %1 is damaged (%2).</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: what is wrong with it.</extracomment>
        <translation>El archivo del registro %1 está dañado (%2).</translation>
    </message>
    <message>
        <source>It was left as it is and %1.</source>
        <extracomment>%1: what the game does instead, e.g. &quot;a new, empty registry is used&quot;.</extracomment>
        <translation>Se dejó tal cual y %1.</translation>
    </message>
    <message>
        <source>It was kept as %1 and %2.</source>
        <extracomment>%1: the name of the file kept aside, quoted; %2: what the game does instead.</extracomment>
        <translation>Se conservó como %1 y %2.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1 for the registry file: %2.</source>
        <extracomment>%1: the folder&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>No se puede crear la carpeta %1 del archivo del registro: %2.</translation>
    </message>
    <message>
        <source>The registry would grow beyond 16 MiB; the last changes were not written.</source>
        <translation>El registro superaría los 16 MiB; los últimos cambios no se escribieron.</translation>
    </message>
    <message>
        <source>replaced by the registry in memory</source>
        <extracomment>The end of &quot;It was left as it is and ...&quot; or &quot;It was kept as &lt;file&gt; and ...&quot;.</extracomment>
        <translation>se sustituyó por el registro en memoria</translation>
    </message>
    <message>
        <source>keys nest at most 32 levels deep</source>
        <translation>las claves se anidan a 32 niveles como máximo</translation>
    </message>
    <message>
        <source>HKEY_CURRENT_USER itself cannot be deleted.</source>
        <translation>HKEY_CURRENT_USER en sí no se puede borrar.</translation>
    </message>
    <message>
        <source>Cannot delete the key %1: it has subkeys, which go first.</source>
        <extracomment>%1: the key&apos;s name, quoted.</extracomment>
        <translation>No se puede borrar la clave %1: tiene subclaves, que deben borrarse antes.</translation>
    </message>
    <message>
        <source>Cannot read the value %1 of the key %2: %3.</source>
        <extracomment>%1: the value&apos;s name, %2: the key&apos;s name, both quoted; %3: what is wrong.</extracomment>
        <translation>No se puede leer el valor %1 de la clave %2: %3.</translation>
    </message>
    <message>
        <source>Cannot write the value %1 of the key %2: %3.</source>
        <extracomment>%1: the value&apos;s name, %2: the key&apos;s name, both quoted; %3: what is wrong.</extracomment>
        <translation>No se puede escribir el valor %1 de la clave %2: %3.</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>no existe</translation>
    </message>
    <message>
        <source>it is %1, not a string</source>
        <extracomment>%1: the value&apos;s type, e.g. REG_DWORD.</extracomment>
        <translation>es %1, no una cadena</translation>
    </message>
    <message>
        <source>it is %1, not REG_DWORD</source>
        <translation>es %1, no REG_DWORD</translation>
    </message>
    <message>
        <source>a REG_DWORD of %1 bytes</source>
        <translation>un REG_DWORD de %1 bytes</translation>
    </message>
    <message>
        <source>it is %1, not REG_BINARY</source>
        <translation>es %1, no REG_BINARY</translation>
    </message>
    <message>
        <source>it holds %1 bytes, more than %2</source>
        <translation>contiene %1 bytes, más de %2</translation>
    </message>
    <message>
        <source>it holds %1 bytes, not the 8 of a number</source>
        <translation>contiene %1 bytes, no los 8 de un número</translation>
    </message>
    <message>
        <source>the data are larger than 64 KiB</source>
        <translation>los datos superan los 64 KiB</translation>
    </message>
    <message>
        <source>the key no longer exists</source>
        <translation>la clave ya no existe</translation>
    </message>
</context>
<context>
    <name>TAnalysis</name>
    <message>
        <source>NOT SAVED - The field is actually solved [%1, %2]</source>
        <extracomment>Loss report; %1, %2: column and row of a cell that could be opened safely.</extracomment>
        <translation>NO SALVADO - La casilla en realidad se podía deducir [%1, %2]</translation>
    </message>
    <message>
        <source>NOT SAVED - You could solve indirectly [%1, %2]</source>
        <extracomment>Loss report; %1, %2: column and row of a cell that could be opened safely.</extracomment>
        <translation>NO SALVADO - Podía resolverlo indirectamente [%1, %2]</translation>
    </message>
    <message>
        <source>NOT SAVED - You could solve using the number of mines left</source>
        <translation>NO SALVADO - Podía resolverlo con el número de minas restantes</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Se produjo un error inesperado.</translation>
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
        <translation>M:%1</translation>
    </message>
    <message>
        <source>L:%1</source>
        <extracomment>Status bar, short: the last game&apos;s time in seconds.</extracomment>
        <translation>Ú:%1</translation>
    </message>
    <message>
        <source>Replay</source>
        <extracomment>Status bar, short: this game replays the last board (not ranked).</extracomment>
        <translation>Repet.</translation>
    </message>
    <message>
        <source>Guess?</source>
        <extracomment>Status bar, short: this board may need a guess.</extracomment>
        <translation>¿Azar?</translation>
    </message>
    <message>
        <source>Eff: %1% (%2)</source>
        <extracomment>Status bar: this game&apos;s efficiency in percent (%1) and the last game&apos;s (%2).</extracomment>
        <translation>Efic: %1% (%2)</translation>
    </message>
    <message>
        <source>ETA: %1 (%2)</source>
        <extracomment>Status bar: estimated seconds to finish (%1, three digits) and the last estimate (%2).</extracomment>
        <translation>Estim.: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 - Time :%2 Mines: %3 Eff: %4 ETA: %5</source>
        <extracomment>The tray icon&apos;s tooltip: %1 the player&apos;s name, %2 seconds played, %3 mines left, %4 efficiency in percent, %5 estimated seconds to finish.</extracomment>
        <translation>%1 - Tiempo: %2 Minas: %3 Efic: %4 Estim.: %5</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <extracomment>%1: the file&apos;s name (DEBUG.BIN); %2: why, a clause.</extracomment>
        <translation>No se puede escribir «%1»: %2</translation>
    </message>
</context>
<context>
    <name>TMainAccessible</name>
    <message>
        <source>Field</source>
        <translation>Campo de minas</translation>
    </message>
    <message>
        <source>Mines left</source>
        <translation>Minas restantes</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Contadores</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>tapada</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>bandera</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>signo de interrogación</translation>
    </message>
    <message>
        <source>exploded mine</source>
        <translation>mina explotada</translation>
    </message>
    <message>
        <source>wrong flag</source>
        <translation>bandera errónea</translation>
    </message>
    <message>
        <source>mine</source>
        <translation>mina</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>New game (game lost)</source>
        <translation>Nueva partida (partida perdida)</translation>
    </message>
    <message>
        <source>New game (game won)</source>
        <translation>Nueva partida (partida ganada)</translation>
    </message>
</context>
<context>
    <name>TPlayerList</name>
    <message>
        <source>You can play on, but players, settings and best times cannot be saved.</source>
        <translation>Puede seguir jugando, pero los jugadores, los ajustes y los mejores tiempos no se pueden guardar.</translation>
    </message>
    <message>
        <source>There is no player named &quot;%1&quot; to delete.</source>
        <translation>No hay ningún jugador llamado «%1» que borrar.</translation>
    </message>
    <message>
        <source>The changes of this run were not saved.</source>
        <translation>Los cambios de esta sesión no se guardaron.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the player in use and cannot be deleted. Choose another player first, then delete this one.</source>
        <extracomment>%1: a player&apos;s name.</extracomment>
        <translation>«%1» es el jugador en uso y no se puede borrar. Elija primero otro jugador y después borre este.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; differs from the player &quot;%2&quot; only in letter case, and the two cannot be stored apart. Choose &quot;%2&quot; or another name.</source>
        <extracomment>%1: the name typed; %2: the stored player&apos;s name, which differs only in letter case.</extracomment>
        <translation>El nombre «%1» solo se diferencia del jugador «%2» en mayúsculas y minúsculas, y los dos no se pueden guardar por separado. Elija «%2» u otro nombre.</translation>
    </message>
</context>
<context>
    <name>TProgressWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 of %2 players</source>
        <translation>%1 de %2 jugadores</translation>
    </message>
</context>
<context>
    <name>TStatisticsChart</name>
    <message>
        <source>No game won yet</source>
        <translation>Aún no hay partidas ganadas</translation>
    </message>
    <message>
        <source>Won games, oldest first</source>
        <translation>Partidas ganadas, las más antiguas primero</translation>
    </message>
    <message>
        <source>● Time (seconds)</source>
        <translation>● Tiempo (segundos)</translation>
    </message>
    <message>
        <source>3BV/s ■</source>
        <translation>3BV/s ■</translation>
    </message>
    <message>
        <source>Best %1 s</source>
        <translation>Mejor %1 s</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>Kestrove 2000, version 1.0</source>
        <translation>Kestrove 2000, versión 1.0</translation>
    </message>
    <message>
        <source>Written by the Kestrove 2000 team</source>
        <translation>Escrito por el equipo de Kestrove 2000</translation>
    </message>
    <message>
        <source>Copyright (c) 2000, licence GPL 3 or later</source>
        <translation>Copyright (c) 2000, licencia GPL 3 o posterior</translation>
    </message>
    <message>
        <source>Clear the field without setting off a mine:</source>
        <translation>Despeje el campo sin hacer estallar una mina:</translation>
    </message>
    <message>
        <source>think before you click, and when no safe move</source>
        <translation>piense antes de hacer clic; si no queda ninguna</translation>
    </message>
    <message>
        <source>is left, the game may save you. Good luck!</source>
        <translation>jugada segura, el juego puede salvarle. ¡Suerte!</translation>
    </message>
    <message>
        <source>Thanks to:</source>
        <translation>Agradecimientos:</translation>
    </message>
    <message>
        <source>the old puzzle of hidden mines, for the rules;</source>
        <translation>el viejo acertijo de las minas, por las reglas;</translation>
    </message>
    <message>
        <source>our own pixel art and synthesized sounds;</source>
        <translation>nuestros propios píxeles y sonidos sintéticos;</translation>
    </message>
    <message>
        <source>Qt, SDL and the X Window System.</source>
        <translation>Qt, SDL y el X Window System.</translation>
    </message>
    <message>
        <source>About Kestrove 2000</source>
        <translation>Acerca de Kestrove 2000</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TfrmCustom</name>
    <message>
        <source>Custom Field</source>
        <translation>Campo personalizado</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Alto:</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>A&amp;ncho:</translation>
    </message>
    <message>
        <source>&amp;Mines:</source>
        <translation>&amp;Minas:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Reset to begginer</source>
        <translation>Restablecer a Principiante</translation>
    </message>
    <message>
        <source>Reset to intermediate</source>
        <translation>Restablecer a Intermedio</translation>
    </message>
    <message>
        <source>Reset to expert</source>
        <translation>Restablecer a Experto</translation>
    </message>
    <message>
        <source>Field is too big for the current screen resolution.</source>
        <translation>El campo es demasiado grande para la resolución actual de la pantalla.</translation>
    </message>
</context>
<context>
    <name>TfrmHelp</name>
    <message>
        <source>Kestrove Help</source>
        <translation>Ayuda de Kestrove</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>No encontrado</translation>
    </message>
</context>
<context>
    <name>TfrmMAP</name>
    <message>
        <source>Select MAP</source>
        <translation>Elegir mapa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Congratulations!<byte value="xd"/>
You have a hi score no. %1</source>
        <extracomment>%1: the place (1 to 10) in the level&apos;s best times.</extracomment>
        <translation>¡Enhorabuena!<byte value="xd"/>
Ha logrado el puesto %1 de los mejores tiempos.</translation>
    </message>
    <message>
        <source>INI files</source>
        <translation>Archivos INI</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Exporting players</source>
        <translation>Exportando jugadores</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was not found: no players were imported from it.</source>
        <extracomment>%1: the file&apos;s full path.</extracomment>
        <translation>No se encontró el archivo «%1»: no se importó ningún jugador.</translation>
    </message>
    <message>
        <source>Importing players</source>
        <translation>Importando jugadores</translation>
    </message>
    <message>
        <source>Eff: 90%</source>
        <extracomment>Status bar before the first second of play: efficiency in percent.</extracomment>
        <translation>Efic: 90%</translation>
    </message>
    <message>
        <source>ETA: 999</source>
        <extracomment>Status bar before the first second of play: estimated seconds left.</extracomment>
        <translation>Estim.: 999</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Replay this board</source>
        <translation>&amp;Repetir este tablero</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>Pa&amp;usa</translation>
    </message>
    <message>
        <source>Change &amp;player...</source>
        <translation>Cambiar &amp;jugador...</translation>
    </message>
    <message>
        <source>&amp;Open WAD...</source>
        <translation>&amp;Abrir WAD...</translation>
    </message>
    <message>
        <source>Clo&amp;se WAD</source>
        <translation>&amp;Cerrar WAD</translation>
    </message>
    <message>
        <source>&amp;Dump DEBUG file</source>
        <translation>Escri&amp;bir archivo DEBUG</translation>
    </message>
    <message>
        <source>&amp;Load DEBUG file</source>
        <translation>Car&amp;gar archivo DEBUG</translation>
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
        <translation>&amp;Experto</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>Pers&amp;onalizado...</translation>
    </message>
    <message>
        <source>&amp;Marks (?)</source>
        <translation>&amp;Marcas (?)</translation>
    </message>
    <message>
        <source>Best &amp;Times...</source>
        <translation>Mejores &amp;tiempos...</translation>
    </message>
    <message>
        <source>St&amp;atistics...</source>
        <translation>E&amp;stadísticas...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;lir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Skins...</source>
        <translation>&amp;Aspectos...</translation>
    </message>
    <message>
        <source>Soun&amp;d...</source>
        <translation>S&amp;onido...</translation>
    </message>
    <message>
        <source>System &amp;tray...</source>
        <translation>Área de noti&amp;ficación...</translation>
    </message>
    <message>
        <source>Double&amp;click for new game</source>
        <translation>&amp;Doble clic para nueva partida</translation>
    </message>
    <message>
        <source>&amp;Always on top</source>
        <translation>Siempre &amp;visible</translation>
    </message>
    <message>
        <source>Center &amp;window</source>
        <translation>&amp;Centrar ventana</translation>
    </message>
    <message>
        <source>Show status &amp;bar</source>
        <translation>Mostrar &amp;barra de estado</translation>
    </message>
    <message>
        <source>&amp;Open 5% on start</source>
        <translation>Abrir 5% al em&amp;pezar</translation>
    </message>
    <message>
        <source>E&amp;rror correction</source>
        <translation>Corrección de &amp;errores</translation>
    </message>
    <message>
        <source>Sa&amp;ve if not solveable</source>
        <translation>&amp;Salvar si no es resoluble</translation>
    </message>
    <message>
        <source>&amp;No guessing</source>
        <translation>Si&amp;n adivinar</translation>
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
        <translation>&amp;Acercar</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>A&amp;lejar</translation>
    </message>
    <message>
        <source>&amp;Export players data...</source>
        <translation>E&amp;xportar datos de jugadores...</translation>
    </message>
    <message>
        <source>&amp;Import players data...</source>
        <translation>&amp;Importar datos de jugadores...</translation>
    </message>
    <message>
        <source>Configure mouse...</source>
        <translation>Configurar ratón...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Temas de ayuda</translation>
    </message>
    <message>
        <source>&amp;About Kestrove</source>
        <translation>&amp;Acerca de Kestrove</translation>
    </message>
    <message>
        <source>%1 - Kestrove</source>
        <extracomment>The main window&apos;s caption while a player plays; %1: the player&apos;s name.</extracomment>
        <translation>%1 - Kestrove</translation>
    </message>
    <message>
        <source>The help text &quot;%1&quot; was not found in the current folder nor in the game&apos;s folders (%2).</source>
        <extracomment>%1: the help file&apos;s name; %2: the folders searched, comma-separated.</extracomment>
        <translation>No se encontró el texto de ayuda «%1» ni en la carpeta actual ni en las carpetas del juego (%2).</translation>
    </message>
    <message>
        <source>The help text &quot;%1&quot; could not be read.</source>
        <translation>No se pudo leer el texto de ayuda «%1».</translation>
    </message>
    <message>
        <source>No mouse settings program was found. Install the settings of your desktop (for example gnome-control-center, xfce4-mouse-settings or lxinput) to set the pointer here.</source>
        <translation>No se encontró ningún programa de ajustes del ratón. Instale los ajustes de su escritorio (por ejemplo gnome-control-center, xfce4-mouse-settings o lxinput) para ajustar aquí el puntero.</translation>
    </message>
    <message>
        <source>The mouse settings program &quot;%1&quot; could not be started.</source>
        <translation>No se pudo iniciar el programa de ajustes del ratón «%1».</translation>
    </message>
    <message>
        <source>Invalid %1 bitmap, defaults loaded.</source>
        <extracomment>%1: the skin file&apos;s name, e.g. TILES.BMP.</extracomment>
        <translation>Mapa de bits %1 no válido; se cargaron los predeterminados.</translation>
    </message>
    <message>
        <source>Open WAD file</source>
        <translation>Abrir archivo WAD</translation>
    </message>
    <message>
        <source>WAD files</source>
        <translation>Archivos WAD</translation>
    </message>
</context>
<context>
    <name>TfrmScore</name>
    <message>
        <source>%1 seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>Average : %1 seconds</source>
        <translation>Media: %1 segundos</translation>
    </message>
    <message>
        <source>Hi Scores</source>
        <translation>Mejores tiempos</translation>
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
        <translation>Experto</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Jug.:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>TfrmSelect</name>
    <message>
        <source>Select player</source>
        <translation>Elegir jugador</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Are you sure you want to delete player %1</source>
        <extracomment>%1: the player&apos;s name; the sentence has no full stop.</extracomment>
        <translation>Seguro que desea borrar el jugador %1</translation>
    </message>
</context>
<context>
    <name>TfrmSkins</name>
    <message>
        <source>Skins</source>
        <translation>Aspectos</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TfrmSound</name>
    <message>
        <source>Start game</source>
        <translation>Inicio de partida</translation>
    </message>
    <message>
        <source>No way</source>
        <translation>Imposible</translation>
    </message>
    <message>
        <source>Set mine</source>
        <translation>Poner bandera</translation>
    </message>
    <message>
        <source>Single click</source>
        <translation>Clic simple</translation>
    </message>
    <message>
        <source>Double click</source>
        <translation>Doble clic</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>Muerte</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>Mejores tiempos</translation>
    </message>
    <message>
        <source>Victory</source>
        <translation>Victoria</translation>
    </message>
    <message>
        <source>Enable sounds</source>
        <translation>Activar sonidos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
</context>
<context>
    <name>TfrmStatistics</name>
    <message>
        <source>Games played: %1
</source>
        <translation>Partidas jugadas: %1
</translation>
    </message>
    <message>
        <source>Won: %1    Lost: %2
</source>
        <translation>Ganadas: %1    Perdidas: %2
</translation>
    </message>
    <message>
        <source>Win rate: %1 %
</source>
        <extracomment>%1: the share of games won, in percent, with one decimal.</extracomment>
        <translation>Porcentaje de victorias: %1 %
</translation>
    </message>
    <message>
        <source>Current winning streak: %1    Longest: %2
</source>
        <translation>Racha de victorias actual: %1    Más larga: %2
</translation>
    </message>
    <message>
        <source>Best time: %1 seconds    Average: %2 seconds</source>
        <translation>Mejor tiempo: %1 segundos    Media: %2 segundos</translation>
    </message>
    <message>
        <source>Best time: none    Average: none</source>
        <translation>Mejor tiempo: ninguno    Media: ninguna</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Column headers of the list of won games.</extracomment>
        <translation>Partida</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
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
        <translation>&amp;Reiniciar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Reset the statistics of %1 for &quot;%2&quot;?</source>
        <extracomment>%1: the player&apos;s name; %2: the tab&apos;s name (Beginner, ..., WAD).</extracomment>
        <translation>¿Reiniciar las estadísticas de %1 para «%2»?</translation>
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
        <translation>Experto</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Repetición</translation>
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
        <translation>Archivos ejecutables (*.exe, *.dll)</translation>
    </message>
    <message>
        <source>Icon files (*.ico)</source>
        <translation>Archivos de iconos (*.ico)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>System tray options</source>
        <translation>Opciones del área de notificación</translation>
    </message>
    <message>
        <source>Tray icon</source>
        <translation>Icono de la bandeja</translation>
    </message>
    <message>
        <source>Use default icon</source>
        <translation>Usar el icono predeterminado</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Display status text</source>
        <translation>Mostrar texto de estado</translation>
    </message>
    <message>
        <source>Right click closes Kestrove</source>
        <translation>Clic derecho cierra Kestrove</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>(no icon: the game&apos;s own is used)</source>
        <translation>(sin icono: se usa el del juego)</translation>
    </message>
</context>
<context>
    <name>WAD</name>
    <message>
        <source>Cannot open %1: %2</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: why.</extracomment>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>Invalid WAD signature in %1</source>
        <translation>Firma WAD no válida en %1</translation>
    </message>
    <message>
        <source>Cannot read %1 at offset %2: the file ends early or cannot be read</source>
        <translation>No se puede leer %1 en la posición %2: el archivo termina antes de tiempo o no se puede leer</translation>
    </message>
    <message>
        <source>The directory of %1 (%2 entries at offset %3) lies beyond the end of the file (%4 bytes)</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: a count; %3: an offset; %4: the file&apos;s size.</extracomment>
        <translation>El directorio de %1 (%2 entradas en la posición %3) está más allá del final del archivo (%4 bytes)</translation>
    </message>
    <message>
        <source>Lump %1 of %2 has a negative size (%3)</source>
        <translation>El lump %1 de %2 tiene un tamaño negativo (%3)</translation>
    </message>
    <message>
        <source>Lump %1 of %2 claims %3 bytes, more than the whole file holds (%4)</source>
        <translation>El lump %1 de %2 declara %3 bytes, más de los que contiene todo el archivo (%4)</translation>
    </message>
    <message>
        <source>Lump %1 of %2 holds %3 bytes, more than a map can use (%4)</source>
        <translation>El lump %1 de %2 contiene %3 bytes, más de los que puede usar un mapa (%4)</translation>
    </message>
    <message>
        <source>Lump %1 of %2 (%3 bytes at offset %4) lies beyond the end of the file (%5 bytes)</source>
        <translation>El lump %1 de %2 (%3 bytes en la posición %4) está más allá del final del archivo (%5 bytes)</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>Where a map lies: %1 the map&apos;s name (MAP01, E1M1), %2 the file&apos;s name, quoted.</extracomment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>The THINGS lump of %1 holds no complete thing (%2 bytes)</source>
        <extracomment>%1: where, e.g. MAP01 in &quot;x.wad&quot;; %2: a number of bytes.</extracomment>
        <translation>El lump THINGS de %1 no contiene ningún objeto completo (%2 bytes)</translation>
    </message>
    <message>
        <source>The VERTEXES lump of %1 holds no complete vertex (%2 bytes)</source>
        <translation>El lump VERTEXES de %1 no contiene ningún vértice completo (%2 bytes)</translation>
    </message>
    <message>
        <source>The vertices of %1 all lie on one line (%2 wide, %3 high)</source>
        <translation>Los vértices de %1 están todos en una línea (%2 de ancho, %3 de alto)</translation>
    </message>
    <message>
        <source>The BLOCKMAP lump of %1 is too short for its header (%2 bytes)</source>
        <translation>El lump BLOCKMAP de %1 es demasiado corto para su cabecera (%2 bytes)</translation>
    </message>
    <message>
        <source>The BLOCKMAP of %1 has no blocks (%2 columns by %3 rows)</source>
        <translation>El BLOCKMAP de %1 no tiene bloques (%2 columnas por %3 filas)</translation>
    </message>
    <message>
        <source>The BLOCKMAP of %1 is cut short: %2 blocks need %3 bytes of header and offsets, the lump holds %4</source>
        <translation>El BLOCKMAP de %1 está truncado: %2 bloques necesitan %3 bytes de cabecera y posiciones, el lump contiene %4</translation>
    </message>
    <message>
        <source>The BLOCKMAP of %1 points block %2 outside the lump (word %3 of %4)</source>
        <translation>El BLOCKMAP de %1 apunta el bloque %2 fuera del lump (palabra %3 de %4)</translation>
    </message>
</context>
</TS>
