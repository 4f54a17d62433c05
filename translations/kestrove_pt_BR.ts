<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>FileIO</name>
    <message>
        <source>%1 is a folder, not a regular file</source>
        <translation>%1 é uma pasta, não um arquivo comum</translation>
    </message>
    <message>
        <source>%1 is a named pipe, not a regular file</source>
        <translation>%1 é um pipe nomeado, não um arquivo comum</translation>
    </message>
    <message>
        <source>%1 is a socket, not a regular file</source>
        <translation>%1 é um socket, não um arquivo comum</translation>
    </message>
    <message>
        <source>%1 is a device, not a regular file</source>
        <translation>%1 é um dispositivo, não um arquivo comum</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <extracomment>A clause of a longer message; %1: a file&apos;s name, quoted.</extracomment>
        <translation>%1 não existe</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>A clause of a longer message; %1: a file&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes</source>
        <extracomment>A clause of a longer message; %1: a file&apos;s name, quoted; %2: a number of bytes.</extracomment>
        <translation>%1 tem mais de %2 bytes</translation>
    </message>
    <message>
        <source>%1 ended after %2 of its %3 bytes</source>
        <translation>%1 terminou após %2 dos seus %3 bytes</translation>
    </message>
    <message>
        <source>%1 ends at byte %2, before the %3 bytes at offset %4</source>
        <extracomment>%1: a file&apos;s name, quoted; %2, %4: byte offsets; %3: a number of bytes.</extracomment>
        <translation>%1 termina no byte %2, antes dos %3 bytes no deslocamento %4</translation>
    </message>
    <message>
        <source>its links lead in a circle or through too many</source>
        <extracomment>Why a file could not be saved, a clause: &quot;it&quot; is the file.</extracomment>
        <translation>os seus links formam um ciclo ou passam por links demais</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>it is write-protected</source>
        <translation>está protegido contra gravação</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>a pasta %1 não existe</translation>
    </message>
    <message>
        <source>no free name for a temporary file</source>
        <translation>não há nome livre para um arquivo temporário</translation>
    </message>
    <message>
        <source>The file %1 was saved, but it could not keep its group &quot;%2&quot;; it now belongs to group &quot;%3&quot;.</source>
        <extracomment>%1: the file&apos;s name, quoted; %2, %3: the names of user groups.</extracomment>
        <translation>O arquivo %1 foi salvo, mas não pôde manter o grupo &quot;%2&quot;; agora ele pertence ao grupo &quot;%3&quot;.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>The file &quot;%1&quot; is larger than 16 MiB; it is not read as an INI file.</source>
        <extracomment>%1: the file&apos;s name.</extracomment>
        <translation>O arquivo &quot;%1&quot; tem mais de 16 MiB; ele não é lido como arquivo INI.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is not a regular file.</source>
        <translation>Não é possível ler &quot;%1&quot;: não é um arquivo comum.</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;: %2.</source>
        <extracomment>%1: the file&apos;s name; %2: the system&apos;s reason.</extracomment>
        <translation>Não é possível ler o arquivo &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has a line longer than 64 KiB (line %2); it is not read as an INI file.</source>
        <extracomment>%1: the file&apos;s name; %2: a line number.</extracomment>
        <translation>O arquivo &quot;%1&quot; tem uma linha com mais de 64 KiB (linha %2); ele não é lido como arquivo INI.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <extracomment>%1: the file&apos;s name; followed by the reason in a message of its own.</extracomment>
        <translation>Não foi possível gravar em %1</translation>
    </message>
    <message>
        <source>the section name &quot;%1&quot; cannot stand in the file</source>
        <translation>o nome de seção &quot;%1&quot; não pode constar no arquivo</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; cannot stand in the file</source>
        <translation>a chave &quot;%1&quot; não pode constar no arquivo</translation>
    </message>
    <message>
        <source>the value of &quot;%1&quot; holds a line break</source>
        <translation>o valor de &quot;%1&quot; contém uma quebra de linha</translation>
    </message>
    <message>
        <source>the value of &quot;%1&quot; is longer than a line may be</source>
        <translation>o valor de &quot;%1&quot; é mais longo do que uma linha pode ser</translation>
    </message>
    <message>
        <source>the file would be larger than 16 MiB</source>
        <translation>o arquivo passaria de 16 MiB</translation>
    </message>
</context>
<context>
    <name>PlayersIni</name>
    <message>
        <source>The file &quot;%1&quot; numbers more than %2 players; nothing was imported.</source>
        <extracomment>%1: the file&apos;s name; %2: the most players an import takes.</extracomment>
        <translation>O arquivo &quot;%1&quot; lista mais de %2 jogadores; nada foi importado.</translation>
    </message>
</context>
<context>
    <name>RecordPicture</name>
    <message>
        <source>The picture is too large for a BMP file.</source>
        <translation>A imagem é grande demais para um arquivo BMP.</translation>
    </message>
    <message>
        <source>The record picture could not be written to &quot;%1&quot;: %2</source>
        <extracomment>%1: the picture&apos;s file name; %2: why, a clause.</extracomment>
        <translation>Não foi possível gravar a imagem do recorde em &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>RegText</name>
    <message>
        <source>the file is larger than 16 MiB</source>
        <translation>o arquivo tem mais de 16 MiB</translation>
    </message>
    <message>
        <source>a key name is empty</source>
        <translation>um nome de chave está vazio</translation>
    </message>
    <message>
        <source>the file does not begin with &quot;REGEDIT4&quot;</source>
        <translation>o arquivo não começa com &quot;REGEDIT4&quot;</translation>
    </message>
    <message>
        <source>a line is neither a key header nor a value</source>
        <translation>uma linha não é nem um cabeçalho de chave nem um valor</translation>
    </message>
    <message>
        <source>a line is longer than 256 KiB</source>
        <translation>uma linha tem mais de 256 KiB</translation>
    </message>
    <message>
        <source>a line holds a NUL byte</source>
        <translation>uma linha contém um byte NUL</translation>
    </message>
    <message>
        <source>a line is not valid UTF-8</source>
        <translation>uma linha não é UTF-8 válido</translation>
    </message>
    <message>
        <source>a key header does not end with &quot;]&quot;</source>
        <translation>um cabeçalho de chave não termina com &quot;]&quot;</translation>
    </message>
    <message>
        <source>key deletions (&quot;[-...]&quot;) are not supported</source>
        <translation>exclusões de chave (&quot;[-...]&quot;) não são suportadas</translation>
    </message>
    <message>
        <source>a key lies outside HKEY_CURRENT_USER</source>
        <translation>uma chave fica fora de HKEY_CURRENT_USER</translation>
    </message>
    <message>
        <source>keys are nested deeper than 32 levels</source>
        <translation>as chaves estão aninhadas em mais de 32 níveis</translation>
    </message>
    <message>
        <source>&quot;=&quot; is missing after a value name</source>
        <translation>falta &quot;=&quot; depois de um nome de valor</translation>
    </message>
    <message>
        <source>a value comes before the first key header</source>
        <translation>um valor vem antes do primeiro cabeçalho de chave</translation>
    </message>
    <message>
        <source>unexpected text after a string value</source>
        <translation>texto inesperado depois de um valor de cadeia</translation>
    </message>
    <message>
        <source>a dword value needs exactly 8 hex digits</source>
        <translation>um valor dword precisa de exatamente 8 dígitos hexadecimais</translation>
    </message>
    <message>
        <source>a hex(n): value has a bad type number</source>
        <translation>um valor hex(n): tem um número de tipo inválido</translation>
    </message>
    <message>
        <source>value deletions (&quot;=-&quot;) are not supported</source>
        <translation>exclusões de valor (&quot;=-&quot;) não são suportadas</translation>
    </message>
    <message>
        <source>a value is neither a string, a dword nor hex data</source>
        <translation>um valor não é nem cadeia, nem dword, nem dados hexadecimais</translation>
    </message>
    <message>
        <source>a value&apos;s data is larger than 64 KiB</source>
        <translation>os dados de um valor têm mais de 64 KiB</translation>
    </message>
    <message>
        <source>a string holds an escape other than \\ or \&quot;</source>
        <translation>uma cadeia contém um escape diferente de \\ ou \&quot;</translation>
    </message>
    <message>
        <source>a string is not closed</source>
        <translation>uma cadeia não está fechada</translation>
    </message>
    <message>
        <source>the file ends inside a continued hex value</source>
        <translation>o arquivo termina dentro de um valor hexadecimal continuado</translation>
    </message>
    <message>
        <source>a continued hex value is longer than 256 KiB</source>
        <translation>um valor hexadecimal continuado tem mais de 256 KiB</translation>
    </message>
    <message>
        <source>a hex value holds a bad byte</source>
        <translation>um valor hexadecimal contém um byte inválido</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1: a line number of the registry file; %2: what is wrong with it.</extracomment>
        <translation>linha %1: %2</translation>
    </message>
    <message>
        <source>a name is longer than 1024 bytes</source>
        <translation>um nome tem mais de 1024 bytes</translation>
    </message>
    <message>
        <source>a name is not valid UTF-8</source>
        <translation>um nome não é UTF-8 válido</translation>
    </message>
    <message>
        <source>a name holds a control character</source>
        <translation>um nome contém um caractere de controle</translation>
    </message>
    <message>
        <source>a key name holds a backslash</source>
        <translation>um nome de chave contém uma barra invertida</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>Changes cannot be saved.</source>
        <translation>As alterações não podem ser salvas.</translation>
    </message>
    <message>
        <source>The folder %1 of the registry file cannot be written: %2.</source>
        <extracomment>%1: a folder&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>Não é possível gravar na pasta %1 do arquivo de registro: %2.</translation>
    </message>
    <message>
        <source>The registry file %1 is not a regular file.</source>
        <translation>O arquivo de registro %1 não é um arquivo comum.</translation>
    </message>
    <message>
        <source>Cannot read the registry file: %1.</source>
        <extracomment>%1: why, a clause naming the file.</extracomment>
        <translation>Não é possível ler o arquivo de registro: %1.</translation>
    </message>
    <message>
        <source>The registry file %1 is a link that leads in a circle or through too many links.</source>
        <translation>O arquivo de registro %1 é um link que forma um ciclo ou passa por links demais.</translation>
    </message>
    <message>
        <source>The registry file %1 is write-protected.</source>
        <translation>O arquivo de registro %1 está protegido contra gravação.</translation>
    </message>
    <message>
        <source>The registry file %1 cannot be written: %2.</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>Não é possível gravar o arquivo de registro %1: %2.</translation>
    </message>
    <message>
        <source>The registry file %1 cannot be reached: %2.</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>O arquivo de registro %1 não pode ser acessado: %2.</translation>
    </message>
    <message>
        <source>Cannot write the registry file %1, a link to %2,: %3.</source>
        <extracomment>%1: the link&apos;s name, %2: the file it leads to, both quoted; %3: the reason.</extracomment>
        <translation>Não é possível gravar o arquivo de registro %1, um link para %2: %3.</translation>
    </message>
    <message>
        <source>Cannot write the registry file %1: %2.</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: the reason.</extracomment>
        <translation>Não é possível gravar o arquivo de registro %1: %2.</translation>
    </message>
    <message>
        <source>Cannot move aside the damaged registry file &quot;%1&quot;: %2.</source>
        <translation>Não é possível mover para o lado o arquivo de registro danificado &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Cannot find a free name to keep the damaged registry file &quot;%1&quot;.</source>
        <translation>Não foi encontrado um nome livre para guardar o arquivo de registro danificado &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot create the lock file &quot;%1&quot;: %2.</source>
        <translation>Não é possível criar o arquivo de trava &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>The registry file &quot;%1&quot; stays locked by another running copy of the game.</source>
        <translation>O arquivo de registro &quot;%1&quot; continua travado por outra cópia do jogo em execução.</translation>
    </message>
    <message>
        <source>Cannot lock &quot;%1&quot;: %2.</source>
        <translation>Não é possível travar &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>type %1</source>
        <extracomment>A registry value&apos;s type given by its number, as in &quot;it is type 7, not REG_DWORD&quot;.</extracomment>
        <translation>tipo %1</translation>
    </message>
    <message>
        <source>Cannot create the key %1: %2.</source>
        <extracomment>%1: the key&apos;s name, quoted; %2: what is wrong with it.</extracomment>
        <translation>Não é possível criar a chave %1: %2.</translation>
    </message>
    <message>
        <source>a new, empty registry is used</source>
        <extracomment>The end of &quot;It was left as it is and ...&quot; or &quot;It was kept as &lt;file&gt; and ...&quot;.</extracomment>
        <translation>é usado um registro novo e vazio</translation>
    </message>
    <message>
        <source>Cannot find the home folder, where the registry file is kept.</source>
        <translation>Não foi possível encontrar a pasta pessoal, onde fica o arquivo de registro.</translation>
    </message>
    <message>
        <source>The registry in memory is damaged (%1).</source>
        <extracomment>%1: what is wrong with it.</extracomment>
        <translation>O registro na memória está danificado (%1).</translation>
    </message>
    <message>
        <source>The registry file %1 is damaged (%2).</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: what is wrong with it.</extracomment>
        <translation>O arquivo de registro %1 está danificado (%2).</translation>
    </message>
    <message>
        <source>It was left as it is and %1.</source>
        <extracomment>%1: what the game does instead, e.g. &quot;a new, empty registry is used&quot;.</extracomment>
        <translation>Ele foi deixado como está e %1.</translation>
    </message>
    <message>
        <source>It was kept as %1 and %2.</source>
        <extracomment>%1: the name of the file kept aside, quoted; %2: what the game does instead.</extracomment>
        <translation>Ele foi guardado como %1 e %2.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1 for the registry file: %2.</source>
        <extracomment>%1: the folder&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>Não é possível criar a pasta %1 para o arquivo de registro: %2.</translation>
    </message>
    <message>
        <source>The registry would grow beyond 16 MiB; the last changes were not written.</source>
        <translation>O registro passaria de 16 MiB; as últimas alterações não foram gravadas.</translation>
    </message>
    <message>
        <source>replaced by the registry in memory</source>
        <extracomment>The end of &quot;It was left as it is and ...&quot; or &quot;It was kept as &lt;file&gt; and ...&quot;.</extracomment>
        <translation>substituído pelo registro na memória</translation>
    </message>
    <message>
        <source>keys nest at most 32 levels deep</source>
        <translation>as chaves se aninham em no máximo 32 níveis</translation>
    </message>
    <message>
        <source>HKEY_CURRENT_USER itself cannot be deleted.</source>
        <translation>O próprio HKEY_CURRENT_USER não pode ser excluído.</translation>
    </message>
    <message>
        <source>Cannot delete the key %1: it has subkeys, which go first.</source>
        <extracomment>%1: the key&apos;s name, quoted.</extracomment>
        <translation>Não é possível excluir a chave %1: ela tem subchaves, que devem ser excluídas antes.</translation>
    </message>
    <message>
        <source>Cannot read the value %1 of the key %2: %3.</source>
        <extracomment>%1: the value&apos;s name, %2: the key&apos;s name, both quoted; %3: what is wrong.</extracomment>
        <translation>Não é possível ler o valor %1 da chave %2: %3.</translation>
    </message>
    <message>
        <source>Cannot write the value %1 of the key %2: %3.</source>
        <extracomment>%1: the value&apos;s name, %2: the key&apos;s name, both quoted; %3: what is wrong.</extracomment>
        <translation>Não é possível gravar o valor %1 da chave %2: %3.</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>não existe</translation>
    </message>
    <message>
        <source>it is %1, not a string</source>
        <extracomment>%1: the value&apos;s type, e.g. REG_DWORD.</extracomment>
        <translation>é %1, não uma cadeia</translation>
    </message>
    <message>
        <source>it is %1, not REG_DWORD</source>
        <translation>é %1, não REG_DWORD</translation>
    </message>
    <message>
        <source>a REG_DWORD of %1 bytes</source>
        <translation>um REG_DWORD de %1 bytes</translation>
    </message>
    <message>
        <source>it is %1, not REG_BINARY</source>
        <translation>é %1, não REG_BINARY</translation>
    </message>
    <message>
        <source>it holds %1 bytes, more than %2</source>
        <translation>contém %1 bytes, mais que %2</translation>
    </message>
    <message>
        <source>it holds %1 bytes, not the 8 of a number</source>
        <translation>contém %1 bytes, não os 8 de um número</translation>
    </message>
    <message>
        <source>the data are larger than 64 KiB</source>
        <translation>os dados têm mais de 64 KiB</translation>
    </message>
    <message>
        <source>the key no longer exists</source>
        <translation>a chave não existe mais</translation>
    </message>
</context>
<context>
    <name>TAnalysis</name>
    <message>
        <source>NOT SAVED - The field is actually solved [%1, %2]</source>
        <extracomment>Loss report; %1, %2: column and row of a cell that could be opened safely.</extracomment>
        <translation>NÃO SALVO - O campo na verdade está resolvido [%1, %2]</translation>
    </message>
    <message>
        <source>NOT SAVED - You could solve indirectly [%1, %2]</source>
        <extracomment>Loss report; %1, %2: column and row of a cell that could be opened safely.</extracomment>
        <translation>NÃO SALVO - Dava para resolver indiretamente [%1, %2]</translation>
    </message>
    <message>
        <source>NOT SAVED - You could solve using the number of mines left</source>
        <translation>NÃO SALVO - Dava para resolver usando o número de minas restantes</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ocorreu um erro inesperado.</translation>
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
        <translation>Chute?</translation>
    </message>
    <message>
        <source>Eff: %1% (%2)</source>
        <extracomment>Status bar: this game&apos;s efficiency in percent (%1) and the last game&apos;s (%2).</extracomment>
        <translation>Ef: %1% (%2)</translation>
    </message>
    <message>
        <source>ETA: %1 (%2)</source>
        <extracomment>Status bar: estimated seconds to finish (%1, three digits) and the last estimate (%2).</extracomment>
        <translation>Prev: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 - Time :%2 Mines: %3 Eff: %4 ETA: %5</source>
        <extracomment>The tray icon&apos;s tooltip: %1 the player&apos;s name, %2 seconds played, %3 mines left, %4 efficiency in percent, %5 estimated seconds to finish.</extracomment>
        <translation>%1 - Tempo: %2 Minas: %3 Ef: %4 Prev: %5</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <extracomment>%1: the file&apos;s name (DEBUG.BIN); %2: why, a clause.</extracomment>
        <translation>Não é possível gravar &quot;%1&quot;: %2</translation>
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
        <translation>Minas restantes</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Contadores</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>coberta</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>bandeira</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>ponto de interrogação</translation>
    </message>
    <message>
        <source>exploded mine</source>
        <translation>mina explodida</translation>
    </message>
    <message>
        <source>wrong flag</source>
        <translation>bandeira errada</translation>
    </message>
    <message>
        <source>mine</source>
        <translation>mina</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
    <message>
        <source>New game (game lost)</source>
        <translation>Novo jogo (jogo perdido)</translation>
    </message>
    <message>
        <source>New game (game won)</source>
        <translation>Novo jogo (jogo ganho)</translation>
    </message>
</context>
<context>
    <name>TPlayerList</name>
    <message>
        <source>You can play on, but players, settings and best times cannot be saved.</source>
        <translation>Você pode continuar jogando, mas jogadores, configurações e melhores tempos não podem ser salvos.</translation>
    </message>
    <message>
        <source>There is no player named &quot;%1&quot; to delete.</source>
        <translation>Não há nenhum jogador chamado &quot;%1&quot; para excluir.</translation>
    </message>
    <message>
        <source>The changes of this run were not saved.</source>
        <translation>As alterações desta sessão não foram salvas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the player in use and cannot be deleted. Choose another player first, then delete this one.</source>
        <extracomment>%1: a player&apos;s name.</extracomment>
        <translation>&quot;%1&quot; é o jogador em uso e não pode ser excluído. Escolha primeiro outro jogador e depois exclua este.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; differs from the player &quot;%2&quot; only in letter case, and the two cannot be stored apart. Choose &quot;%2&quot; or another name.</source>
        <extracomment>%1: the name typed; %2: the stored player&apos;s name, which differs only in letter case.</extracomment>
        <translation>O nome &quot;%1&quot; difere do jogador &quot;%2&quot; só em maiúsculas e minúsculas, e os dois não podem ser guardados separadamente. Escolha &quot;%2&quot; ou outro nome.</translation>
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
        <translation>%1 de %2 jogadores</translation>
    </message>
</context>
<context>
    <name>TStatisticsChart</name>
    <message>
        <source>No game won yet</source>
        <translation>Nenhum jogo ganho ainda</translation>
    </message>
    <message>
        <source>Won games, oldest first</source>
        <translation>Jogos ganhos, do mais antigo</translation>
    </message>
    <message>
        <source>● Time (seconds)</source>
        <translation>● Tempo (segundos)</translation>
    </message>
    <message>
        <source>3BV/s ■</source>
        <translation>3BV/s ■</translation>
    </message>
    <message>
        <source>Best %1 s</source>
        <translation>Melhor %1 s</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>Kestrove 2000, version 1.0</source>
        <translation>Kestrove 2000, versão 1.0</translation>
    </message>
    <message>
        <source>Written by the Kestrove 2000 team</source>
        <translation>Escrito pela equipe do Kestrove 2000</translation>
    </message>
    <message>
        <source>Copyright (c) 2000, licence GPL 3 or later</source>
        <translation>Copyright (c) 2000, licença GPL 3 ou posterior</translation>
    </message>
    <message>
        <source>Clear the field without setting off a mine:</source>
        <translation>Limpe o campo sem detonar nenhuma mina:</translation>
    </message>
    <message>
        <source>think before you click, and when no safe move</source>
        <translation>pense antes de clicar e, se não restar nenhuma</translation>
    </message>
    <message>
        <source>is left, the game may save you. Good luck!</source>
        <translation>jogada segura, o jogo pode te salvar. Boa sorte!</translation>
    </message>
    <message>
        <source>Thanks to:</source>
        <translation>Agradecimentos:</translation>
    </message>
    <message>
        <source>the old puzzle of hidden mines, for the rules;</source>
        <translation>o velho enigma das minas ocultas, pelas regras;</translation>
    </message>
    <message>
        <source>our own pixel art and synthesized sounds;</source>
        <translation>nossa própria pixel art e sons sintetizados;</translation>
    </message>
    <message>
        <source>Qt, SDL and the X Window System.</source>
        <translation>Qt, SDL e o X Window System.</translation>
    </message>
    <message>
        <source>About Kestrove 2000</source>
        <translation>Sobre o Kestrove 2000</translation>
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
        <translation>Campo personalizado</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Altura:</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>La&amp;rgura:</translation>
    </message>
    <message>
        <source>&amp;Mines:</source>
        <translation>&amp;Minas:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Reset to begginer</source>
        <translation>Voltar a Iniciante</translation>
    </message>
    <message>
        <source>Reset to intermediate</source>
        <translation>Voltar a Intermediário</translation>
    </message>
    <message>
        <source>Reset to expert</source>
        <translation>Voltar a Especialista</translation>
    </message>
    <message>
        <source>Field is too big for the current screen resolution.</source>
        <translation>O campo é grande demais para a resolução de tela atual.</translation>
    </message>
</context>
<context>
    <name>TfrmHelp</name>
    <message>
        <source>Kestrove Help</source>
        <translation>Ajuda do Kestrove</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Localizar:</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Não encontrado</translation>
    </message>
</context>
<context>
    <name>TfrmMAP</name>
    <message>
        <source>Select MAP</source>
        <translation>Escolher mapa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Parabéns!<byte value="xd"/>
Você ficou em %1º lugar nos melhores tempos</translation>
    </message>
    <message>
        <source>INI files</source>
        <translation>Arquivos INI</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos os arquivos</translation>
    </message>
    <message>
        <source>Exporting players</source>
        <translation>Exportando jogadores</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was not found: no players were imported from it.</source>
        <extracomment>%1: the file&apos;s full path.</extracomment>
        <translation>O arquivo &quot;%1&quot; não foi encontrado: nenhum jogador foi importado dele.</translation>
    </message>
    <message>
        <source>Importing players</source>
        <translation>Importando jogadores</translation>
    </message>
    <message>
        <source>Eff: 90%</source>
        <extracomment>Status bar before the first second of play: efficiency in percent.</extracomment>
        <translation>Ef: 90%</translation>
    </message>
    <message>
        <source>ETA: 999</source>
        <extracomment>Status bar before the first second of play: estimated seconds left.</extracomment>
        <translation>Prev: 999</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>&amp;Replay this board</source>
        <translation>&amp;Repetir este campo</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>Pa&amp;usa</translation>
    </message>
    <message>
        <source>Change &amp;player...</source>
        <translation>Trocar &amp;jogador...</translation>
    </message>
    <message>
        <source>&amp;Open WAD...</source>
        <translation>Abrir &amp;WAD...</translation>
    </message>
    <message>
        <source>Clo&amp;se WAD</source>
        <translation>&amp;Fechar WAD</translation>
    </message>
    <message>
        <source>&amp;Dump DEBUG file</source>
        <translation>Sal&amp;var arquivo DEBUG</translation>
    </message>
    <message>
        <source>&amp;Load DEBUG file</source>
        <translation>&amp;Carregar arquivo DEBUG</translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>&amp;Iniciante</translation>
    </message>
    <message>
        <source>&amp;Intermediate</source>
        <translation>Interme&amp;diário</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Especialista</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>&amp;Personalizado...</translation>
    </message>
    <message>
        <source>&amp;Marks (?)</source>
        <translation>&amp;Marcas (?)</translation>
    </message>
    <message>
        <source>Best &amp;Times...</source>
        <translation>Melhores &amp;tempos...</translation>
    </message>
    <message>
        <source>St&amp;atistics...</source>
        <translation>Est&amp;atísticas...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Skins...</source>
        <translation>&amp;Skins...</translation>
    </message>
    <message>
        <source>Soun&amp;d...</source>
        <translation>S&amp;ons...</translation>
    </message>
    <message>
        <source>System &amp;tray...</source>
        <translation>&amp;Bandeja do sistema...</translation>
    </message>
    <message>
        <source>Double&amp;click for new game</source>
        <translation>&amp;Duplo clique para novo jogo</translation>
    </message>
    <message>
        <source>&amp;Always on top</source>
        <translation>Sempre no &amp;topo</translation>
    </message>
    <message>
        <source>Center &amp;window</source>
        <translation>&amp;Centralizar janela</translation>
    </message>
    <message>
        <source>Show status &amp;bar</source>
        <translation>Mostrar barra de stat&amp;us</translation>
    </message>
    <message>
        <source>&amp;Open 5% on start</source>
        <translation>&amp;Abrir 5% no início</translation>
    </message>
    <message>
        <source>E&amp;rror correction</source>
        <translation>Co&amp;rreção de erros</translation>
    </message>
    <message>
        <source>Sa&amp;ve if not solveable</source>
        <translation>Sal&amp;var se insolúvel</translation>
    </message>
    <message>
        <source>&amp;No guessing</source>
        <translation>Sem c&amp;hutes</translation>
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
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>&amp;Reduzir</translation>
    </message>
    <message>
        <source>&amp;Export players data...</source>
        <translation>&amp;Exportar dados dos jogadores...</translation>
    </message>
    <message>
        <source>&amp;Import players data...</source>
        <translation>&amp;Importar dados dos jogadores...</translation>
    </message>
    <message>
        <source>Configure mouse...</source>
        <translation>Configurar mouse...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Tópicos da ajuda</translation>
    </message>
    <message>
        <source>&amp;About Kestrove</source>
        <translation>&amp;Sobre o Kestrove</translation>
    </message>
    <message>
        <source>%1 - Kestrove</source>
        <extracomment>The main window&apos;s caption while a player plays; %1: the player&apos;s name.</extracomment>
        <translation>%1 - Kestrove</translation>
    </message>
    <message>
        <source>The help text &quot;%1&quot; was not found in the current folder nor in the game&apos;s folders (%2).</source>
        <extracomment>%1: the help file&apos;s name; %2: the folders searched, comma-separated.</extracomment>
        <translation>O texto de ajuda &quot;%1&quot; não foi encontrado na pasta atual nem nas pastas do jogo (%2).</translation>
    </message>
    <message>
        <source>The help text &quot;%1&quot; could not be read.</source>
        <translation>Não foi possível ler o texto de ajuda &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>No mouse settings program was found. Install the settings of your desktop (for example gnome-control-center, xfce4-mouse-settings or lxinput) to set the pointer here.</source>
        <translation>Nenhum programa de configuração do mouse foi encontrado. Instale as configurações da sua área de trabalho (por exemplo gnome-control-center, xfce4-mouse-settings ou lxinput) para ajustar o ponteiro aqui.</translation>
    </message>
    <message>
        <source>The mouse settings program &quot;%1&quot; could not be started.</source>
        <translation>Não foi possível iniciar o programa de configuração do mouse &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Invalid %1 bitmap, defaults loaded.</source>
        <extracomment>%1: the skin file&apos;s name, e.g. TILES.BMP.</extracomment>
        <translation>Imagem %1 inválida, padrões carregados.</translation>
    </message>
    <message>
        <source>Open WAD file</source>
        <translation>Abrir arquivo WAD</translation>
    </message>
    <message>
        <source>WAD files</source>
        <translation>Arquivos WAD</translation>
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
        <translation>Média: %1 segundos</translation>
    </message>
    <message>
        <source>Hi Scores</source>
        <translation>Melhores tempos</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Iniciante</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Intermediário</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Especialista</translation>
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
        <translation>Escolher jogador</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Are you sure you want to delete player %1</source>
        <extracomment>%1: the player&apos;s name; the sentence has no full stop.</extracomment>
        <translation>Tem certeza de que deseja excluir o jogador %1?</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TfrmSound</name>
    <message>
        <source>Start game</source>
        <translation>Início do jogo</translation>
    </message>
    <message>
        <source>No way</source>
        <translation>Nada feito</translation>
    </message>
    <message>
        <source>Set mine</source>
        <translation>Pôr bandeira</translation>
    </message>
    <message>
        <source>Single click</source>
        <translation>Clique simples</translation>
    </message>
    <message>
        <source>Double click</source>
        <translation>Clique duplo</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>Morte</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>Melhores tempos</translation>
    </message>
    <message>
        <source>Victory</source>
        <translation>Vitória</translation>
    </message>
    <message>
        <source>Enable sounds</source>
        <translation>Ativar sons</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sons</translation>
    </message>
</context>
<context>
    <name>TfrmStatistics</name>
    <message>
        <source>Games played: %1
</source>
        <translation>Jogos jogados: %1
</translation>
    </message>
    <message>
        <source>Won: %1    Lost: %2
</source>
        <translation>Ganhos: %1    Perdidos: %2
</translation>
    </message>
    <message>
        <source>Win rate: %1 %
</source>
        <extracomment>%1: the share of games won, in percent, with one decimal.</extracomment>
        <translation>Taxa de vitórias: %1 %
</translation>
    </message>
    <message>
        <source>Current winning streak: %1    Longest: %2
</source>
        <translation>Sequência de vitórias atual: %1    Mais longa: %2
</translation>
    </message>
    <message>
        <source>Best time: %1 seconds    Average: %2 seconds</source>
        <translation>Melhor tempo: %1 segundos    Média: %2 segundos</translation>
    </message>
    <message>
        <source>Best time: none    Average: none</source>
        <translation>Melhor tempo: nenhum    Média: nenhuma</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Column headers of the list of won games.</extracomment>
        <translation>Jogo</translation>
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
        <translation>&amp;Zerar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Reset the statistics of %1 for &quot;%2&quot;?</source>
        <extracomment>%1: the player&apos;s name; %2: the tab&apos;s name (Beginner, ..., WAD).</extracomment>
        <translation>Zerar as estatísticas de %1 em &quot;%2&quot;?</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Iniciante</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Intermediário</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Especialista</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Repetição</translation>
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
        <translation>Arquivos executáveis (*.exe, *.dll)</translation>
    </message>
    <message>
        <source>Icon files (*.ico)</source>
        <translation>Arquivos de ícone (*.ico)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>System tray options</source>
        <translation>Opções da bandeja do sistema</translation>
    </message>
    <message>
        <source>Tray icon</source>
        <translation>Ícone da bandeja</translation>
    </message>
    <message>
        <source>Use default icon</source>
        <translation>Usar ícone padrão</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Display status text</source>
        <translation>Mostrar texto de status</translation>
    </message>
    <message>
        <source>Right click closes Kestrove</source>
        <translation>Clique direito fecha o Kestrove</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>(no icon: the game&apos;s own is used)</source>
        <translation>(sem ícone: é usado o do jogo)</translation>
    </message>
</context>
<context>
    <name>WAD</name>
    <message>
        <source>Cannot open %1: %2</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: why.</extracomment>
        <translation>Não é possível abrir %1: %2</translation>
    </message>
    <message>
        <source>Invalid WAD signature in %1</source>
        <translation>Assinatura WAD inválida em %1</translation>
    </message>
    <message>
        <source>Cannot read %1 at offset %2: the file ends early or cannot be read</source>
        <translation>Não é possível ler %1 no deslocamento %2: o arquivo termina antes ou não pode ser lido</translation>
    </message>
    <message>
        <source>The directory of %1 (%2 entries at offset %3) lies beyond the end of the file (%4 bytes)</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: a count; %3: an offset; %4: the file&apos;s size.</extracomment>
        <translation>O diretório de %1 (%2 entradas no deslocamento %3) fica além do fim do arquivo (%4 bytes)</translation>
    </message>
    <message>
        <source>Lump %1 of %2 has a negative size (%3)</source>
        <translation>O lump %1 de %2 tem tamanho negativo (%3)</translation>
    </message>
    <message>
        <source>Lump %1 of %2 claims %3 bytes, more than the whole file holds (%4)</source>
        <translation>O lump %1 de %2 declara %3 bytes, mais do que o arquivo inteiro contém (%4)</translation>
    </message>
    <message>
        <source>Lump %1 of %2 holds %3 bytes, more than a map can use (%4)</source>
        <translation>O lump %1 de %2 contém %3 bytes, mais do que um mapa pode usar (%4)</translation>
    </message>
    <message>
        <source>Lump %1 of %2 (%3 bytes at offset %4) lies beyond the end of the file (%5 bytes)</source>
        <translation>O lump %1 de %2 (%3 bytes no deslocamento %4) fica além do fim do arquivo (%5 bytes)</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>Where a map lies: %1 the map&apos;s name (MAP01, E1M1), %2 the file&apos;s name, quoted.</extracomment>
        <translation>%1 em %2</translation>
    </message>
    <message>
        <source>The THINGS lump of %1 holds no complete thing (%2 bytes)</source>
        <extracomment>%1: where, e.g. MAP01 in &quot;x.wad&quot;; %2: a number of bytes.</extracomment>
        <translation>O lump THINGS de %1 não contém nenhum objeto completo (%2 bytes)</translation>
    </message>
    <message>
        <source>The VERTEXES lump of %1 holds no complete vertex (%2 bytes)</source>
        <translation>O lump VERTEXES de %1 não contém nenhum vértice completo (%2 bytes)</translation>
    </message>
    <message>
        <source>The vertices of %1 all lie on one line (%2 wide, %3 high)</source>
        <translation>Os vértices de %1 estão todos numa linha (%2 de largura, %3 de altura)</translation>
    </message>
    <message>
        <source>The BLOCKMAP lump of %1 is too short for its header (%2 bytes)</source>
        <translation>O lump BLOCKMAP de %1 é curto demais para o cabeçalho (%2 bytes)</translation>
    </message>
    <message>
        <source>The BLOCKMAP of %1 has no blocks (%2 columns by %3 rows)</source>
        <translation>O BLOCKMAP de %1 não tem blocos (%2 colunas por %3 linhas)</translation>
    </message>
    <message>
        <source>The BLOCKMAP of %1 is cut short: %2 blocks need %3 bytes of header and offsets, the lump holds %4</source>
        <translation>O BLOCKMAP de %1 está truncado: %2 blocos precisam de %3 bytes de cabeçalho e deslocamentos, o lump contém %4</translation>
    </message>
    <message>
        <source>The BLOCKMAP of %1 points block %2 outside the lump (word %3 of %4)</source>
        <translation>O BLOCKMAP de %1 aponta o bloco %2 para fora do lump (palavra %3 de %4)</translation>
    </message>
</context>
</TS>
