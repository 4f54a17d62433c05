<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>FileIO</name>
    <message>
        <source>%1 is a folder, not a regular file</source>
        <translation>%1 est un dossier, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 is a named pipe, not a regular file</source>
        <translation>%1 est un tube nommé, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 is a socket, not a regular file</source>
        <translation>%1 est un socket, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 is a device, not a regular file</source>
        <translation>%1 est un périphérique, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <extracomment>A clause of a longer message; %1: a file&apos;s name, quoted.</extracomment>
        <translation>%1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>A clause of a longer message; %1: a file&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes</source>
        <extracomment>A clause of a longer message; %1: a file&apos;s name, quoted; %2: a number of bytes.</extracomment>
        <translation>%1 dépasse %2 octets</translation>
    </message>
    <message>
        <source>%1 ended after %2 of its %3 bytes</source>
        <translation>%1 s&apos;est terminé après %2 de ses %3 octets</translation>
    </message>
    <message>
        <source>%1 ends at byte %2, before the %3 bytes at offset %4</source>
        <extracomment>%1: a file&apos;s name, quoted; %2, %4: byte offsets; %3: a number of bytes.</extracomment>
        <translation>%1 se termine à l&apos;octet %2, avant les %3 octets à la position %4</translation>
    </message>
    <message>
        <source>its links lead in a circle or through too many</source>
        <extracomment>Why a file could not be saved, a clause: &quot;it&quot; is the file.</extracomment>
        <translation>ses liens tournent en rond ou passent par trop d&apos;étapes</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is write-protected</source>
        <translation>il est protégé en écriture</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>le dossier %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>no free name for a temporary file</source>
        <translation>aucun nom libre pour un fichier temporaire</translation>
    </message>
    <message>
        <source>The file %1 was saved, but it could not keep its group &quot;%2&quot;; it now belongs to group &quot;%3&quot;.</source>
        <extracomment>%1: the file&apos;s name, quoted; %2, %3: the names of user groups.</extracomment>
        <translation>Le fichier %1 a été enregistré, mais il n&apos;a pas pu garder son groupe « %2 » ; il appartient maintenant au groupe « %3 ».</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>The file &quot;%1&quot; is larger than 16 MiB; it is not read as an INI file.</source>
        <extracomment>%1: the file&apos;s name.</extracomment>
        <translation>Le fichier « %1 » dépasse 16 Mio ; il n&apos;est pas lu comme fichier INI.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is not a regular file.</source>
        <translation>Impossible de lire « %1 » : ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;: %2.</source>
        <extracomment>%1: the file&apos;s name; %2: the system&apos;s reason.</extracomment>
        <translation>Impossible de lire le fichier « %1 » : %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has a line longer than 64 KiB (line %2); it is not read as an INI file.</source>
        <extracomment>%1: the file&apos;s name; %2: a line number.</extracomment>
        <translation>Le fichier « %1 » a une ligne de plus de 64 Kio (ligne %2) ; il n&apos;est pas lu comme fichier INI.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <extracomment>%1: the file&apos;s name; followed by the reason in a message of its own.</extracomment>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
    <message>
        <source>the section name &quot;%1&quot; cannot stand in the file</source>
        <translation>le nom de section « %1 » ne peut pas figurer dans le fichier</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; cannot stand in the file</source>
        <translation>la clé « %1 » ne peut pas figurer dans le fichier</translation>
    </message>
    <message>
        <source>the value of &quot;%1&quot; holds a line break</source>
        <translation>la valeur de « %1 » contient un saut de ligne</translation>
    </message>
    <message>
        <source>the value of &quot;%1&quot; is longer than a line may be</source>
        <translation>la valeur de « %1 » est plus longue qu&apos;une ligne ne peut l&apos;être</translation>
    </message>
    <message>
        <source>the file would be larger than 16 MiB</source>
        <translation>le fichier dépasserait 16 Mio</translation>
    </message>
</context>
<context>
    <name>PlayersIni</name>
    <message>
        <source>The file &quot;%1&quot; numbers more than %2 players; nothing was imported.</source>
        <extracomment>%1: the file&apos;s name; %2: the most players an import takes.</extracomment>
        <translation>Le fichier « %1 » compte plus de %2 joueurs ; rien n&apos;a été importé.</translation>
    </message>
</context>
<context>
    <name>RecordPicture</name>
    <message>
        <source>The picture is too large for a BMP file.</source>
        <translation>L&apos;image est trop grande pour un fichier BMP.</translation>
    </message>
    <message>
        <source>The record picture could not be written to &quot;%1&quot;: %2</source>
        <extracomment>%1: the picture&apos;s file name; %2: why, a clause.</extracomment>
        <translation>L&apos;image-record n&apos;a pas pu être écrite dans « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>RegText</name>
    <message>
        <source>the file is larger than 16 MiB</source>
        <translation>le fichier dépasse 16 Mio</translation>
    </message>
    <message>
        <source>a key name is empty</source>
        <translation>un nom de clé est vide</translation>
    </message>
    <message>
        <source>the file does not begin with &quot;REGEDIT4&quot;</source>
        <translation>le fichier ne commence pas par « REGEDIT4 »</translation>
    </message>
    <message>
        <source>a line is neither a key header nor a value</source>
        <translation>une ligne n&apos;est ni un en-tête de clé ni une valeur</translation>
    </message>
    <message>
        <source>a line is longer than 256 KiB</source>
        <translation>une ligne dépasse 256 Kio</translation>
    </message>
    <message>
        <source>a line holds a NUL byte</source>
        <translation>une ligne contient un octet NUL</translation>
    </message>
    <message>
        <source>a line is not valid UTF-8</source>
        <translation>une ligne n&apos;est pas en UTF-8 valide</translation>
    </message>
    <message>
        <source>a key header does not end with &quot;]&quot;</source>
        <translation>un en-tête de clé ne se termine pas par « ] »</translation>
    </message>
    <message>
        <source>key deletions (&quot;[-...]&quot;) are not supported</source>
        <translation>les suppressions de clés (« [-...] ») ne sont pas prises en charge</translation>
    </message>
    <message>
        <source>a key lies outside HKEY_CURRENT_USER</source>
        <translation>une clé se trouve hors de HKEY_CURRENT_USER</translation>
    </message>
    <message>
        <source>keys are nested deeper than 32 levels</source>
        <translation>les clés sont imbriquées sur plus de 32 niveaux</translation>
    </message>
    <message>
        <source>&quot;=&quot; is missing after a value name</source>
        <translation>il manque « = » après un nom de valeur</translation>
    </message>
    <message>
        <source>a value comes before the first key header</source>
        <translation>une valeur précède le premier en-tête de clé</translation>
    </message>
    <message>
        <source>unexpected text after a string value</source>
        <translation>texte inattendu après une valeur chaîne</translation>
    </message>
    <message>
        <source>a dword value needs exactly 8 hex digits</source>
        <translation>une valeur dword exige exactement 8 chiffres hexadécimaux</translation>
    </message>
    <message>
        <source>a hex(n): value has a bad type number</source>
        <translation>une valeur hex(n): a un numéro de type invalide</translation>
    </message>
    <message>
        <source>value deletions (&quot;=-&quot;) are not supported</source>
        <translation>les suppressions de valeurs (« =- ») ne sont pas prises en charge</translation>
    </message>
    <message>
        <source>a value is neither a string, a dword nor hex data</source>
        <translation>une valeur n&apos;est ni une chaîne, ni un dword, ni des données hex</translation>
    </message>
    <message>
        <source>a value&apos;s data is larger than 64 KiB</source>
        <translation>les données d&apos;une valeur dépassent 64 Kio</translation>
    </message>
    <message>
        <source>a string holds an escape other than \\ or \&quot;</source>
        <translation>une chaîne contient un échappement autre que \\ ou \&quot;</translation>
    </message>
    <message>
        <source>a string is not closed</source>
        <translation>une chaîne n&apos;est pas fermée</translation>
    </message>
    <message>
        <source>the file ends inside a continued hex value</source>
        <translation>le fichier se termine au milieu d&apos;une valeur hex continuée</translation>
    </message>
    <message>
        <source>a continued hex value is longer than 256 KiB</source>
        <translation>une valeur hex continuée dépasse 256 Kio</translation>
    </message>
    <message>
        <source>a hex value holds a bad byte</source>
        <translation>une valeur hex contient un octet invalide</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1: a line number of the registry file; %2: what is wrong with it.</extracomment>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>a name is longer than 1024 bytes</source>
        <translation>un nom dépasse 1024 octets</translation>
    </message>
    <message>
        <source>a name is not valid UTF-8</source>
        <translation>un nom n&apos;est pas en UTF-8 valide</translation>
    </message>
    <message>
        <source>a name holds a control character</source>
        <translation>un nom contient un caractère de contrôle</translation>
    </message>
    <message>
        <source>a key name holds a backslash</source>
        <translation>un nom de clé contient une barre oblique inverse</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>Changes cannot be saved.</source>
        <translation>Les modifications ne peuvent pas être enregistrées.</translation>
    </message>
    <message>
        <source>The folder %1 of the registry file cannot be written: %2.</source>
        <extracomment>%1: a folder&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>Impossible d&apos;écrire dans le dossier %1 du fichier de registre : %2.</translation>
    </message>
    <message>
        <source>The registry file %1 is not a regular file.</source>
        <translation>Le fichier de registre %1 n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Cannot read the registry file: %1.</source>
        <extracomment>%1: why, a clause naming the file.</extracomment>
        <translation>Impossible de lire le fichier de registre : %1.</translation>
    </message>
    <message>
        <source>The registry file %1 is a link that leads in a circle or through too many links.</source>
        <translation>Le fichier de registre %1 est un lien qui tourne en rond ou passe par trop de liens.</translation>
    </message>
    <message>
        <source>The registry file %1 is write-protected.</source>
        <translation>Le fichier de registre %1 est protégé en écriture.</translation>
    </message>
    <message>
        <source>The registry file %1 cannot be written: %2.</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>Impossible d&apos;écrire le fichier de registre %1 : %2.</translation>
    </message>
    <message>
        <source>The registry file %1 cannot be reached: %2.</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>Le fichier de registre %1 est inaccessible : %2.</translation>
    </message>
    <message>
        <source>Cannot write the registry file %1, a link to %2,: %3.</source>
        <extracomment>%1: the link&apos;s name, %2: the file it leads to, both quoted; %3: the reason.</extracomment>
        <translation>Impossible d&apos;écrire le fichier de registre %1, un lien vers %2 : %3.</translation>
    </message>
    <message>
        <source>Cannot write the registry file %1: %2.</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: the reason.</extracomment>
        <translation>Impossible d&apos;écrire le fichier de registre %1 : %2.</translation>
    </message>
    <message>
        <source>Cannot move aside the damaged registry file &quot;%1&quot;: %2.</source>
        <translation>Impossible de mettre de côté le fichier de registre endommagé « %1 » : %2.</translation>
    </message>
    <message>
        <source>Cannot find a free name to keep the damaged registry file &quot;%1&quot;.</source>
        <translation>Aucun nom libre pour garder le fichier de registre endommagé « %1 ».</translation>
    </message>
    <message>
        <source>Cannot create the lock file &quot;%1&quot;: %2.</source>
        <translation>Impossible de créer le fichier de verrou « %1 » : %2.</translation>
    </message>
    <message>
        <source>The registry file &quot;%1&quot; stays locked by another running copy of the game.</source>
        <translation>Le fichier de registre « %1 » reste verrouillé par une autre copie du jeu en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>Cannot lock &quot;%1&quot;: %2.</source>
        <translation>Impossible de verrouiller « %1 » : %2.</translation>
    </message>
    <message>
        <source>type %1</source>
        <extracomment>A registry value&apos;s type given by its number, as in &quot;it is type 7, not REG_DWORD&quot;.</extracomment>
        <translation>type %1</translation>
    </message>
    <message>
        <source>Cannot create the key %1: %2.</source>
        <extracomment>%1: the key&apos;s name, quoted; %2: what is wrong with it.</extracomment>
        <translation>Impossible de créer la clé %1 : %2.</translation>
    </message>
    <message>
        <source>a new, empty registry is used</source>
        <extracomment>The end of &quot;It was left as it is and ...&quot; or &quot;It was kept as &lt;file&gt; and ...&quot;.</extracomment>
        <translation>un registre neuf et vide est utilisé</translation>
    </message>
    <message>
        <source>Cannot find the home folder, where the registry file is kept.</source>
        <translation>Impossible de trouver le dossier personnel, où est gardé le fichier de registre.</translation>
    </message>
    <message>
        <source>The registry in memory is damaged (%1).</source>
        <extracomment>%1: what is wrong with it.</extracomment>
        <translation>Le registre en mémoire est endommagé (%1).</translation>
    </message>
    <message>
        <source>The registry file %1 is damaged (%2).</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: what is wrong with it.</extracomment>
        <translation>Le fichier de registre %1 est endommagé (%2).</translation>
    </message>
    <message>
        <source>It was left as it is and %1.</source>
        <extracomment>%1: what the game does instead, e.g. &quot;a new, empty registry is used&quot;.</extracomment>
        <translation>Il a été laissé tel quel et %1.</translation>
    </message>
    <message>
        <source>It was kept as %1 and %2.</source>
        <extracomment>%1: the name of the file kept aside, quoted; %2: what the game does instead.</extracomment>
        <translation>Il a été gardé sous le nom %1 et %2.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1 for the registry file: %2.</source>
        <extracomment>%1: the folder&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>Impossible de créer le dossier %1 du fichier de registre : %2.</translation>
    </message>
    <message>
        <source>The registry would grow beyond 16 MiB; the last changes were not written.</source>
        <translation>Le registre dépasserait 16 Mio ; les dernières modifications n&apos;ont pas été écrites.</translation>
    </message>
    <message>
        <source>replaced by the registry in memory</source>
        <extracomment>The end of &quot;It was left as it is and ...&quot; or &quot;It was kept as &lt;file&gt; and ...&quot;.</extracomment>
        <translation>remplacé par le registre en mémoire</translation>
    </message>
    <message>
        <source>keys nest at most 32 levels deep</source>
        <translation>les clés s&apos;imbriquent sur 32 niveaux au plus</translation>
    </message>
    <message>
        <source>HKEY_CURRENT_USER itself cannot be deleted.</source>
        <translation>HKEY_CURRENT_USER lui-même ne peut pas être supprimé.</translation>
    </message>
    <message>
        <source>Cannot delete the key %1: it has subkeys, which go first.</source>
        <extracomment>%1: the key&apos;s name, quoted.</extracomment>
        <translation>Impossible de supprimer la clé %1 : elle a des sous-clés, à supprimer d&apos;abord.</translation>
    </message>
    <message>
        <source>Cannot read the value %1 of the key %2: %3.</source>
        <extracomment>%1: the value&apos;s name, %2: the key&apos;s name, both quoted; %3: what is wrong.</extracomment>
        <translation>Impossible de lire la valeur %1 de la clé %2 : %3.</translation>
    </message>
    <message>
        <source>Cannot write the value %1 of the key %2: %3.</source>
        <extracomment>%1: the value&apos;s name, %2: the key&apos;s name, both quoted; %3: what is wrong.</extracomment>
        <translation>Impossible d&apos;écrire la valeur %1 de la clé %2 : %3.</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>elle n&apos;existe pas</translation>
    </message>
    <message>
        <source>it is %1, not a string</source>
        <extracomment>%1: the value&apos;s type, e.g. REG_DWORD.</extracomment>
        <translation>elle est %1, pas une chaîne</translation>
    </message>
    <message>
        <source>it is %1, not REG_DWORD</source>
        <translation>elle est %1, pas REG_DWORD</translation>
    </message>
    <message>
        <source>a REG_DWORD of %1 bytes</source>
        <translation>un REG_DWORD de %1 octets</translation>
    </message>
    <message>
        <source>it is %1, not REG_BINARY</source>
        <translation>elle est %1, pas REG_BINARY</translation>
    </message>
    <message>
        <source>it holds %1 bytes, more than %2</source>
        <translation>elle contient %1 octets, plus que %2</translation>
    </message>
    <message>
        <source>it holds %1 bytes, not the 8 of a number</source>
        <translation>elle contient %1 octets, pas les 8 d&apos;un nombre</translation>
    </message>
    <message>
        <source>the data are larger than 64 KiB</source>
        <translation>les données dépassent 64 Kio</translation>
    </message>
    <message>
        <source>the key no longer exists</source>
        <translation>la clé n&apos;existe plus</translation>
    </message>
</context>
<context>
    <name>TAnalysis</name>
    <message>
        <source>NOT SAVED - The field is actually solved [%1, %2]</source>
        <extracomment>Loss report; %1, %2: column and row of a cell that could be opened safely.</extracomment>
        <translation>PAS SAUVÉ - La case était en fait déductible [%1, %2]</translation>
    </message>
    <message>
        <source>NOT SAVED - You could solve indirectly [%1, %2]</source>
        <extracomment>Loss report; %1, %2: column and row of a cell that could be opened safely.</extracomment>
        <translation>PAS SAUVÉ - Vous pouviez résoudre indirectement [%1, %2]</translation>
    </message>
    <message>
        <source>NOT SAVED - You could solve using the number of mines left</source>
        <translation>PAS SAUVÉ - Vous pouviez résoudre grâce au nombre de mines restantes</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Une erreur inattendue s&apos;est produite.</translation>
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
        <translation>M:%1</translation>
    </message>
    <message>
        <source>L:%1</source>
        <extracomment>Status bar, short: the last game&apos;s time in seconds.</extracomment>
        <translation>D:%1</translation>
    </message>
    <message>
        <source>Replay</source>
        <extracomment>Status bar, short: this game replays the last board (not ranked).</extracomment>
        <translation>Rejeu</translation>
    </message>
    <message>
        <source>Guess?</source>
        <extracomment>Status bar, short: this board may need a guess.</extracomment>
        <translation>Hasard</translation>
    </message>
    <message>
        <source>Eff: %1% (%2)</source>
        <extracomment>Status bar: this game&apos;s efficiency in percent (%1) and the last game&apos;s (%2).</extracomment>
        <translation>Eff: %1% (%2)</translation>
    </message>
    <message>
        <source>ETA: %1 (%2)</source>
        <extracomment>Status bar: estimated seconds to finish (%1, three digits) and the last estimate (%2).</extracomment>
        <translation>Estim. : %1 (%2)</translation>
    </message>
    <message>
        <source>%1 - Time :%2 Mines: %3 Eff: %4 ETA: %5</source>
        <extracomment>The tray icon&apos;s tooltip: %1 the player&apos;s name, %2 seconds played, %3 mines left, %4 efficiency in percent, %5 estimated seconds to finish.</extracomment>
        <translation>%1 - Temps : %2 Mines : %3 Eff : %4 Estim. : %5</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <extracomment>%1: the file&apos;s name (DEBUG.BIN); %2: why, a clause.</extracomment>
        <translation>Impossible d&apos;écrire « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>TMainAccessible</name>
    <message>
        <source>Field</source>
        <translation>Champ de mines</translation>
    </message>
    <message>
        <source>Mines left</source>
        <translation>Mines restantes</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Compteurs</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>couverte</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>drapeau</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>point d&apos;interrogation</translation>
    </message>
    <message>
        <source>exploded mine</source>
        <translation>mine explosée</translation>
    </message>
    <message>
        <source>wrong flag</source>
        <translation>drapeau erroné</translation>
    </message>
    <message>
        <source>mine</source>
        <translation>mine</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>New game (game lost)</source>
        <translation>Nouvelle partie (partie perdue)</translation>
    </message>
    <message>
        <source>New game (game won)</source>
        <translation>Nouvelle partie (partie gagnée)</translation>
    </message>
</context>
<context>
    <name>TPlayerList</name>
    <message>
        <source>You can play on, but players, settings and best times cannot be saved.</source>
        <translation>Vous pouvez continuer à jouer, mais les joueurs, les réglages et les meilleurs temps ne peuvent pas être enregistrés.</translation>
    </message>
    <message>
        <source>There is no player named &quot;%1&quot; to delete.</source>
        <translation>Il n&apos;y a aucun joueur nommé « %1 » à supprimer.</translation>
    </message>
    <message>
        <source>The changes of this run were not saved.</source>
        <translation>Les modifications de cette session n&apos;ont pas été enregistrées.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the player in use and cannot be deleted. Choose another player first, then delete this one.</source>
        <extracomment>%1: a player&apos;s name.</extracomment>
        <translation>« %1 » est le joueur en cours et ne peut pas être supprimé. Choisissez d&apos;abord un autre joueur, puis supprimez celui-ci.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; differs from the player &quot;%2&quot; only in letter case, and the two cannot be stored apart. Choose &quot;%2&quot; or another name.</source>
        <extracomment>%1: the name typed; %2: the stored player&apos;s name, which differs only in letter case.</extracomment>
        <translation>Le nom « %1 » ne diffère du joueur « %2 » que par les majuscules et minuscules, et les deux ne peuvent pas être enregistrés séparément. Choisissez « %2 » ou un autre nom.</translation>
    </message>
</context>
<context>
    <name>TProgressWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 of %2 players</source>
        <translation>%1 joueurs sur %2</translation>
    </message>
</context>
<context>
    <name>TStatisticsChart</name>
    <message>
        <source>No game won yet</source>
        <translation>Aucune partie gagnée pour l&apos;instant</translation>
    </message>
    <message>
        <source>Won games, oldest first</source>
        <translation>Parties gagnées, les plus anciennes d&apos;abord</translation>
    </message>
    <message>
        <source>● Time (seconds)</source>
        <translation>● Temps (secondes)</translation>
    </message>
    <message>
        <source>3BV/s ■</source>
        <translation>3BV/s ■</translation>
    </message>
    <message>
        <source>Best %1 s</source>
        <translation>Meilleur %1 s</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>Kestrove 2000, version 1.0</source>
        <translation>Kestrove 2000, version 1.0</translation>
    </message>
    <message>
        <source>Written by the Kestrove 2000 team</source>
        <translation>Écrit par l&apos;équipe de Kestrove 2000</translation>
    </message>
    <message>
        <source>Copyright (c) 2000, licence GPL 3 or later</source>
        <translation>Copyright (c) 2000, licence GPL 3 ou ultérieure</translation>
    </message>
    <message>
        <source>Clear the field without setting off a mine:</source>
        <translation>Déminez le champ sans faire sauter de mine :</translation>
    </message>
    <message>
        <source>think before you click, and when no safe move</source>
        <translation>réfléchissez avant de cliquer. Sans coup sûr,</translation>
    </message>
    <message>
        <source>is left, the game may save you. Good luck!</source>
        <translation>le jeu peut vous sauver. Bonne chance !</translation>
    </message>
    <message>
        <source>Thanks to:</source>
        <translation>Merci à :</translation>
    </message>
    <message>
        <source>the old puzzle of hidden mines, for the rules;</source>
        <translation>la vieille énigme des mines, pour les règles ;</translation>
    </message>
    <message>
        <source>our own pixel art and synthesized sounds;</source>
        <translation>nos propres pixels et sons synthétisés ;</translation>
    </message>
    <message>
        <source>Qt, SDL and the X Window System.</source>
        <translation>Qt, SDL et le X Window System.</translation>
    </message>
    <message>
        <source>About Kestrove 2000</source>
        <translation>À propos de Kestrove 2000</translation>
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
        <translation>Champ personnalisé</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Hauteur :</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Largeur :</translation>
    </message>
    <message>
        <source>&amp;Mines:</source>
        <translation>&amp;Mines :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Reset to begginer</source>
        <translation>Revenir à Débutant</translation>
    </message>
    <message>
        <source>Reset to intermediate</source>
        <translation>Revenir à Intermédiaire</translation>
    </message>
    <message>
        <source>Reset to expert</source>
        <translation>Revenir à Expert</translation>
    </message>
    <message>
        <source>Field is too big for the current screen resolution.</source>
        <translation>Le champ est trop grand pour la résolution actuelle de l&apos;écran.</translation>
    </message>
</context>
<context>
    <name>TfrmHelp</name>
    <message>
        <source>Kestrove Help</source>
        <translation>Aide de Kestrove</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Rechercher :</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
</context>
<context>
    <name>TfrmMAP</name>
    <message>
        <source>Select MAP</source>
        <translation>Choisir une carte</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Congratulations!<byte value="xd"/>
You have a hi score no. %1</source>
        <extracomment>%1: the place (1 to 10) in the level&apos;s best times.</extracomment>
        <translation>Félicitations !<byte value="xd"/>
Vous êtes à la place n° %1 des meilleurs temps.</translation>
    </message>
    <message>
        <source>INI files</source>
        <translation>Fichiers INI</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Exporting players</source>
        <translation>Exportation des joueurs</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was not found: no players were imported from it.</source>
        <extracomment>%1: the file&apos;s full path.</extracomment>
        <translation>Le fichier « %1 » est introuvable : aucun joueur n&apos;en a été importé.</translation>
    </message>
    <message>
        <source>Importing players</source>
        <translation>Importation des joueurs</translation>
    </message>
    <message>
        <source>Eff: 90%</source>
        <extracomment>Status bar before the first second of play: efficiency in percent.</extracomment>
        <translation>Eff: 90%</translation>
    </message>
    <message>
        <source>ETA: 999</source>
        <extracomment>Status bar before the first second of play: estimated seconds left.</extracomment>
        <translation>Estim. : 999</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Replay this board</source>
        <translation>Rejouer cette &amp;grille</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Change &amp;player...</source>
        <translation>Changer de &amp;joueur...</translation>
    </message>
    <message>
        <source>&amp;Open WAD...</source>
        <translation>&amp;Ouvrir un WAD...</translation>
    </message>
    <message>
        <source>Clo&amp;se WAD</source>
        <translation>&amp;Fermer le WAD</translation>
    </message>
    <message>
        <source>&amp;Dump DEBUG file</source>
        <translation>Écrire le fichier &amp;DEBUG</translation>
    </message>
    <message>
        <source>&amp;Load DEBUG file</source>
        <translation>&amp;Charger le fichier DEBUG</translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>Déb&amp;utant</translation>
    </message>
    <message>
        <source>&amp;Intermediate</source>
        <translation>&amp;Intermédiaire</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Expert</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>Pe&amp;rsonnalisé...</translation>
    </message>
    <message>
        <source>&amp;Marks (?)</source>
        <translation>&amp;Marques (?)</translation>
    </message>
    <message>
        <source>Best &amp;Times...</source>
        <translation>Meilleurs &amp;temps...</translation>
    </message>
    <message>
        <source>St&amp;atistics...</source>
        <translation>&amp;Statistiques...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Skins...</source>
        <translation>&amp;Thèmes...</translation>
    </message>
    <message>
        <source>Soun&amp;d...</source>
        <translation>&amp;Son...</translation>
    </message>
    <message>
        <source>System &amp;tray...</source>
        <translation>Zone de noti&amp;fication...</translation>
    </message>
    <message>
        <source>Double&amp;click for new game</source>
        <translation>&amp;Double-clic pour nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Always on top</source>
        <translation>Toujours au &amp;premier plan</translation>
    </message>
    <message>
        <source>Center &amp;window</source>
        <translation>&amp;Centrer la fenêtre</translation>
    </message>
    <message>
        <source>Show status &amp;bar</source>
        <translation>Afficher la &amp;barre d&apos;état</translation>
    </message>
    <message>
        <source>&amp;Open 5% on start</source>
        <translation>&amp;Ouvrir 5% au départ</translation>
    </message>
    <message>
        <source>E&amp;rror correction</source>
        <translation>Correction d&apos;&amp;erreur</translation>
    </message>
    <message>
        <source>Sa&amp;ve if not solveable</source>
        <translation>Sau&amp;ver si insoluble</translation>
    </message>
    <message>
        <source>&amp;No guessing</source>
        <translation>Sans devi&amp;ner</translation>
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
        <translation>Zoom a&amp;vant</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Export players data...</source>
        <translation>E&amp;xporter les données des joueurs...</translation>
    </message>
    <message>
        <source>&amp;Import players data...</source>
        <translation>&amp;Importer les données des joueurs...</translation>
    </message>
    <message>
        <source>Configure mouse...</source>
        <translation>Configurer la souris...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Rubriques d&apos;aide</translation>
    </message>
    <message>
        <source>&amp;About Kestrove</source>
        <translation>À &amp;propos de Kestrove</translation>
    </message>
    <message>
        <source>%1 - Kestrove</source>
        <extracomment>The main window&apos;s caption while a player plays; %1: the player&apos;s name.</extracomment>
        <translation>%1 - Kestrove</translation>
    </message>
    <message>
        <source>The help text &quot;%1&quot; was not found in the current folder nor in the game&apos;s folders (%2).</source>
        <extracomment>%1: the help file&apos;s name; %2: the folders searched, comma-separated.</extracomment>
        <translation>Le texte d&apos;aide « %1 » est introuvable, ni dans le dossier courant ni dans les dossiers du jeu (%2).</translation>
    </message>
    <message>
        <source>The help text &quot;%1&quot; could not be read.</source>
        <translation>Le texte d&apos;aide « %1 » n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>No mouse settings program was found. Install the settings of your desktop (for example gnome-control-center, xfce4-mouse-settings or lxinput) to set the pointer here.</source>
        <translation>Aucun programme de réglage de la souris n&apos;a été trouvé. Installez les réglages de votre bureau (par exemple gnome-control-center, xfce4-mouse-settings ou lxinput) pour régler le pointeur ici.</translation>
    </message>
    <message>
        <source>The mouse settings program &quot;%1&quot; could not be started.</source>
        <translation>Le programme de réglage de la souris « %1 » n&apos;a pas pu être lancé.</translation>
    </message>
    <message>
        <source>Invalid %1 bitmap, defaults loaded.</source>
        <extracomment>%1: the skin file&apos;s name, e.g. TILES.BMP.</extracomment>
        <translation>Image %1 non valide, images par défaut chargées.</translation>
    </message>
    <message>
        <source>Open WAD file</source>
        <translation>Ouvrir un fichier WAD</translation>
    </message>
    <message>
        <source>WAD files</source>
        <translation>Fichiers WAD</translation>
    </message>
</context>
<context>
    <name>TfrmScore</name>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <source>Average : %1 seconds</source>
        <translation>Moyenne : %1 secondes</translation>
    </message>
    <message>
        <source>Hi Scores</source>
        <translation>Meilleurs temps</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Débutant</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Intermédiaire</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Nom :</translation>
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
        <translation>Choisir le joueur</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Are you sure you want to delete player %1</source>
        <extracomment>%1: the player&apos;s name; the sentence has no full stop.</extracomment>
        <translation>Voulez-vous vraiment supprimer le joueur %1</translation>
    </message>
</context>
<context>
    <name>TfrmSkins</name>
    <message>
        <source>Skins</source>
        <translation>Thèmes</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TfrmSound</name>
    <message>
        <source>Start game</source>
        <translation>Début de partie</translation>
    </message>
    <message>
        <source>No way</source>
        <translation>Refus</translation>
    </message>
    <message>
        <source>Set mine</source>
        <translation>Pose de drapeau</translation>
    </message>
    <message>
        <source>Single click</source>
        <translation>Clic simple</translation>
    </message>
    <message>
        <source>Double click</source>
        <translation>Double clic</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>Mort</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>Meilleurs temps</translation>
    </message>
    <message>
        <source>Victory</source>
        <translation>Victoire</translation>
    </message>
    <message>
        <source>Enable sounds</source>
        <translation>Activer les sons</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
</context>
<context>
    <name>TfrmStatistics</name>
    <message>
        <source>Games played: %1
</source>
        <translation>Parties jouées : %1
</translation>
    </message>
    <message>
        <source>Won: %1    Lost: %2
</source>
        <translation>Gagnées : %1    Perdues : %2
</translation>
    </message>
    <message>
        <source>Win rate: %1 %
</source>
        <extracomment>%1: the share of games won, in percent, with one decimal.</extracomment>
        <translation>Taux de victoires : %1 %
</translation>
    </message>
    <message>
        <source>Current winning streak: %1    Longest: %2
</source>
        <translation>Série de victoires en cours : %1    La plus longue : %2
</translation>
    </message>
    <message>
        <source>Best time: %1 seconds    Average: %2 seconds</source>
        <translation>Meilleur temps : %1 secondes    Moyenne : %2 secondes</translation>
    </message>
    <message>
        <source>Best time: none    Average: none</source>
        <translation>Meilleur temps : aucun    Moyenne : aucune</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Column headers of the list of won games.</extracomment>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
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
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Reset the statistics of %1 for &quot;%2&quot;?</source>
        <extracomment>%1: the player&apos;s name; %2: the tab&apos;s name (Beginner, ..., WAD).</extracomment>
        <translation>Effacer les statistiques de %1 pour « %2 » ?</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Débutant</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Intermédiaire</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Rejeu</translation>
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
        <translation>Fichiers exécutables (*.exe, *.dll)</translation>
    </message>
    <message>
        <source>Icon files (*.ico)</source>
        <translation>Fichiers d&apos;icônes (*.ico)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>System tray options</source>
        <translation>Options de la zone de notification</translation>
    </message>
    <message>
        <source>Tray icon</source>
        <translation>Icône de notification</translation>
    </message>
    <message>
        <source>Use default icon</source>
        <translation>Utiliser l&apos;icône par défaut</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Display status text</source>
        <translation>Afficher le texte d&apos;état</translation>
    </message>
    <message>
        <source>Right click closes Kestrove</source>
        <translation>Clic droit ferme Kestrove</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>(no icon: the game&apos;s own is used)</source>
        <translation>(aucune icône : celle du jeu est utilisée)</translation>
    </message>
</context>
<context>
    <name>WAD</name>
    <message>
        <source>Cannot open %1: %2</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: why.</extracomment>
        <translation>Impossible d&apos;ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>Invalid WAD signature in %1</source>
        <translation>Signature WAD invalide dans %1</translation>
    </message>
    <message>
        <source>Cannot read %1 at offset %2: the file ends early or cannot be read</source>
        <translation>Impossible de lire %1 à la position %2 : le fichier se termine trop tôt ou ne peut pas être lu</translation>
    </message>
    <message>
        <source>The directory of %1 (%2 entries at offset %3) lies beyond the end of the file (%4 bytes)</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: a count; %3: an offset; %4: the file&apos;s size.</extracomment>
        <translation>Le répertoire de %1 (%2 entrées à la position %3) se trouve au-delà de la fin du fichier (%4 octets)</translation>
    </message>
    <message>
        <source>Lump %1 of %2 has a negative size (%3)</source>
        <translation>Le lump %1 de %2 a une taille négative (%3)</translation>
    </message>
    <message>
        <source>Lump %1 of %2 claims %3 bytes, more than the whole file holds (%4)</source>
        <translation>Le lump %1 de %2 annonce %3 octets, plus que le fichier entier n&apos;en contient (%4)</translation>
    </message>
    <message>
        <source>Lump %1 of %2 holds %3 bytes, more than a map can use (%4)</source>
        <translation>Le lump %1 de %2 contient %3 octets, plus qu&apos;une carte ne peut en utiliser (%4)</translation>
    </message>
    <message>
        <source>Lump %1 of %2 (%3 bytes at offset %4) lies beyond the end of the file (%5 bytes)</source>
        <translation>Le lump %1 de %2 (%3 octets à la position %4) se trouve au-delà de la fin du fichier (%5 octets)</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>Where a map lies: %1 the map&apos;s name (MAP01, E1M1), %2 the file&apos;s name, quoted.</extracomment>
        <translation>%1 dans %2</translation>
    </message>
    <message>
        <source>The THINGS lump of %1 holds no complete thing (%2 bytes)</source>
        <extracomment>%1: where, e.g. MAP01 in &quot;x.wad&quot;; %2: a number of bytes.</extracomment>
        <translation>Le lump THINGS de %1 ne contient aucun objet complet (%2 octets)</translation>
    </message>
    <message>
        <source>The VERTEXES lump of %1 holds no complete vertex (%2 bytes)</source>
        <translation>Le lump VERTEXES de %1 ne contient aucun sommet complet (%2 octets)</translation>
    </message>
    <message>
        <source>The vertices of %1 all lie on one line (%2 wide, %3 high)</source>
        <translation>Les sommets de %1 sont tous alignés (%2 de large, %3 de haut)</translation>
    </message>
    <message>
        <source>The BLOCKMAP lump of %1 is too short for its header (%2 bytes)</source>
        <translation>Le lump BLOCKMAP de %1 est trop court pour son en-tête (%2 octets)</translation>
    </message>
    <message>
        <source>The BLOCKMAP of %1 has no blocks (%2 columns by %3 rows)</source>
        <translation>Le BLOCKMAP de %1 n&apos;a aucun bloc (%2 colonnes sur %3 lignes)</translation>
    </message>
    <message>
        <source>The BLOCKMAP of %1 is cut short: %2 blocks need %3 bytes of header and offsets, the lump holds %4</source>
        <translation>Le BLOCKMAP de %1 est tronqué : %2 blocs exigent %3 octets d&apos;en-tête et de positions, le lump en contient %4</translation>
    </message>
    <message>
        <source>The BLOCKMAP of %1 points block %2 outside the lump (word %3 of %4)</source>
        <translation>Le BLOCKMAP de %1 fait pointer le bloc %2 hors du lump (mot %3 sur %4)</translation>
    </message>
</context>
</TS>
