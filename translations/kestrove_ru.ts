<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>FileIO</name>
    <message>
        <source>%1 is a folder, not a regular file</source>
        <translation>%1 — это папка, а не обычный файл</translation>
    </message>
    <message>
        <source>%1 is a named pipe, not a regular file</source>
        <translation>%1 — это именованный канал, а не обычный файл</translation>
    </message>
    <message>
        <source>%1 is a socket, not a regular file</source>
        <translation>%1 — это сокет, а не обычный файл</translation>
    </message>
    <message>
        <source>%1 is a device, not a regular file</source>
        <translation>%1 — это устройство, а не обычный файл</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <extracomment>A clause of a longer message; %1: a file&apos;s name, quoted.</extracomment>
        <translation>%1 не существует</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>A clause of a longer message; %1: a file&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes</source>
        <extracomment>A clause of a longer message; %1: a file&apos;s name, quoted; %2: a number of bytes.</extracomment>
        <translation>%1 больше %2 байт</translation>
    </message>
    <message>
        <source>%1 ended after %2 of its %3 bytes</source>
        <translation>%1 оборвался после %2 из %3 байт</translation>
    </message>
    <message>
        <source>%1 ends at byte %2, before the %3 bytes at offset %4</source>
        <extracomment>%1: a file&apos;s name, quoted; %2, %4: byte offsets; %3: a number of bytes.</extracomment>
        <translation>%1 заканчивается на байте %2, раньше %3 байт по смещению %4</translation>
    </message>
    <message>
        <source>its links lead in a circle or through too many</source>
        <extracomment>Why a file could not be saved, a clause: &quot;it&quot; is the file.</extracomment>
        <translation>его ссылки образуют цикл или их слишком много</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>it is write-protected</source>
        <translation>он защищён от записи</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>папка %1 не существует</translation>
    </message>
    <message>
        <source>no free name for a temporary file</source>
        <translation>нет свободного имени для временного файла</translation>
    </message>
    <message>
        <source>The file %1 was saved, but it could not keep its group &quot;%2&quot;; it now belongs to group &quot;%3&quot;.</source>
        <extracomment>%1: the file&apos;s name, quoted; %2, %3: the names of user groups.</extracomment>
        <translation>Файл %1 сохранён, но не смог сохранить группу «%2»; теперь он принадлежит группе «%3».</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>The file &quot;%1&quot; is larger than 16 MiB; it is not read as an INI file.</source>
        <extracomment>%1: the file&apos;s name.</extracomment>
        <translation>Файл «%1» больше 16 МиБ; он не читается как INI-файл.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is not a regular file.</source>
        <translation>Не удаётся прочитать «%1»: это не обычный файл.</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;: %2.</source>
        <extracomment>%1: the file&apos;s name; %2: the system&apos;s reason.</extracomment>
        <translation>Не удаётся прочитать файл «%1»: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has a line longer than 64 KiB (line %2); it is not read as an INI file.</source>
        <extracomment>%1: the file&apos;s name; %2: a line number.</extracomment>
        <translation>В файле «%1» есть строка длиннее 64 КиБ (строка %2); он не читается как INI-файл.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <extracomment>%1: the file&apos;s name; followed by the reason in a message of its own.</extracomment>
        <translation>Не удаётся записать в %1</translation>
    </message>
    <message>
        <source>the section name &quot;%1&quot; cannot stand in the file</source>
        <translation>имя раздела «%1» не может стоять в файле</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; cannot stand in the file</source>
        <translation>ключ «%1» не может стоять в файле</translation>
    </message>
    <message>
        <source>the value of &quot;%1&quot; holds a line break</source>
        <translation>значение «%1» содержит перевод строки</translation>
    </message>
    <message>
        <source>the value of &quot;%1&quot; is longer than a line may be</source>
        <translation>значение «%1» длиннее допустимой строки</translation>
    </message>
    <message>
        <source>the file would be larger than 16 MiB</source>
        <translation>файл стал бы больше 16 МиБ</translation>
    </message>
</context>
<context>
    <name>PlayersIni</name>
    <message>
        <source>The file &quot;%1&quot; numbers more than %2 players; nothing was imported.</source>
        <extracomment>%1: the file&apos;s name; %2: the most players an import takes.</extracomment>
        <translation>В файле «%1» больше %2 игроков; ничего не импортировано.</translation>
    </message>
</context>
<context>
    <name>RecordPicture</name>
    <message>
        <source>The picture is too large for a BMP file.</source>
        <translation>Изображение слишком велико для файла BMP.</translation>
    </message>
    <message>
        <source>The record picture could not be written to &quot;%1&quot;: %2</source>
        <extracomment>%1: the picture&apos;s file name; %2: why, a clause.</extracomment>
        <translation>Не удалось записать снимок рекорда в «%1»: %2</translation>
    </message>
</context>
<context>
    <name>RegText</name>
    <message>
        <source>the file is larger than 16 MiB</source>
        <translation>файл больше 16 МиБ</translation>
    </message>
    <message>
        <source>a key name is empty</source>
        <translation>имя ключа пустое</translation>
    </message>
    <message>
        <source>the file does not begin with &quot;REGEDIT4&quot;</source>
        <translation>файл не начинается с «REGEDIT4»</translation>
    </message>
    <message>
        <source>a line is neither a key header nor a value</source>
        <translation>строка не является ни заголовком ключа, ни значением</translation>
    </message>
    <message>
        <source>a line is longer than 256 KiB</source>
        <translation>строка длиннее 256 КиБ</translation>
    </message>
    <message>
        <source>a line holds a NUL byte</source>
        <translation>строка содержит байт NUL</translation>
    </message>
    <message>
        <source>a line is not valid UTF-8</source>
        <translation>строка не является корректным UTF-8</translation>
    </message>
    <message>
        <source>a key header does not end with &quot;]&quot;</source>
        <translation>заголовок ключа не заканчивается на «]»</translation>
    </message>
    <message>
        <source>key deletions (&quot;[-...]&quot;) are not supported</source>
        <translation>удаление ключей («[-...]») не поддерживается</translation>
    </message>
    <message>
        <source>a key lies outside HKEY_CURRENT_USER</source>
        <translation>ключ лежит вне HKEY_CURRENT_USER</translation>
    </message>
    <message>
        <source>keys are nested deeper than 32 levels</source>
        <translation>ключи вложены глубже 32 уровней</translation>
    </message>
    <message>
        <source>&quot;=&quot; is missing after a value name</source>
        <translation>после имени значения нет «=»</translation>
    </message>
    <message>
        <source>a value comes before the first key header</source>
        <translation>значение стоит перед первым заголовком ключа</translation>
    </message>
    <message>
        <source>unexpected text after a string value</source>
        <translation>неожиданный текст после строкового значения</translation>
    </message>
    <message>
        <source>a dword value needs exactly 8 hex digits</source>
        <translation>значению dword нужно ровно 8 шестнадцатеричных цифр</translation>
    </message>
    <message>
        <source>a hex(n): value has a bad type number</source>
        <translation>у значения hex(n): неверный номер типа</translation>
    </message>
    <message>
        <source>value deletions (&quot;=-&quot;) are not supported</source>
        <translation>удаление значений («=-») не поддерживается</translation>
    </message>
    <message>
        <source>a value is neither a string, a dword nor hex data</source>
        <translation>значение не является ни строкой, ни dword, ни данными hex</translation>
    </message>
    <message>
        <source>a value&apos;s data is larger than 64 KiB</source>
        <translation>данные значения больше 64 КиБ</translation>
    </message>
    <message>
        <source>a string holds an escape other than \\ or \&quot;</source>
        <translation>строка содержит escape-последовательность, отличную от \\ и \&quot;</translation>
    </message>
    <message>
        <source>a string is not closed</source>
        <translation>строка не закрыта</translation>
    </message>
    <message>
        <source>the file ends inside a continued hex value</source>
        <translation>файл заканчивается внутри продолжаемого значения hex</translation>
    </message>
    <message>
        <source>a continued hex value is longer than 256 KiB</source>
        <translation>продолжаемое значение hex длиннее 256 КиБ</translation>
    </message>
    <message>
        <source>a hex value holds a bad byte</source>
        <translation>значение hex содержит неверный байт</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1: a line number of the registry file; %2: what is wrong with it.</extracomment>
        <translation>строка %1: %2</translation>
    </message>
    <message>
        <source>a name is longer than 1024 bytes</source>
        <translation>имя длиннее 1024 байт</translation>
    </message>
    <message>
        <source>a name is not valid UTF-8</source>
        <translation>имя не является корректным UTF-8</translation>
    </message>
    <message>
        <source>a name holds a control character</source>
        <translation>имя содержит управляющий символ</translation>
    </message>
    <message>
        <source>a key name holds a backslash</source>
        <translation>имя ключа содержит обратную косую черту</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>Changes cannot be saved.</source>
        <translation>Изменения не могут быть сохранены.</translation>
    </message>
    <message>
        <source>The folder %1 of the registry file cannot be written: %2.</source>
        <extracomment>%1: a folder&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>В папку %1 файла реестра нельзя записать: %2.</translation>
    </message>
    <message>
        <source>The registry file %1 is not a regular file.</source>
        <translation>Файл реестра %1 не является обычным файлом.</translation>
    </message>
    <message>
        <source>Cannot read the registry file: %1.</source>
        <extracomment>%1: why, a clause naming the file.</extracomment>
        <translation>Не удаётся прочитать файл реестра: %1.</translation>
    </message>
    <message>
        <source>The registry file %1 is a link that leads in a circle or through too many links.</source>
        <translation>Файл реестра %1 — ссылка, которая образует цикл или ведёт через слишком много ссылок.</translation>
    </message>
    <message>
        <source>The registry file %1 is write-protected.</source>
        <translation>Файл реестра %1 защищён от записи.</translation>
    </message>
    <message>
        <source>The registry file %1 cannot be written: %2.</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>Файл реестра %1 нельзя записать: %2.</translation>
    </message>
    <message>
        <source>The registry file %1 cannot be reached: %2.</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>Файл реестра %1 недоступен: %2.</translation>
    </message>
    <message>
        <source>Cannot write the registry file %1, a link to %2,: %3.</source>
        <extracomment>%1: the link&apos;s name, %2: the file it leads to, both quoted; %3: the reason.</extracomment>
        <translation>Не удаётся записать файл реестра %1 (ссылку на %2): %3.</translation>
    </message>
    <message>
        <source>Cannot write the registry file %1: %2.</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: the reason.</extracomment>
        <translation>Не удаётся записать файл реестра %1: %2.</translation>
    </message>
    <message>
        <source>Cannot move aside the damaged registry file &quot;%1&quot;: %2.</source>
        <translation>Не удаётся отложить повреждённый файл реестра «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot find a free name to keep the damaged registry file &quot;%1&quot;.</source>
        <translation>Не найдено свободное имя, чтобы сохранить повреждённый файл реестра «%1».</translation>
    </message>
    <message>
        <source>Cannot create the lock file &quot;%1&quot;: %2.</source>
        <translation>Не удаётся создать файл блокировки «%1»: %2.</translation>
    </message>
    <message>
        <source>The registry file &quot;%1&quot; stays locked by another running copy of the game.</source>
        <translation>Файл реестра «%1» по-прежнему заблокирован другой запущенной копией игры.</translation>
    </message>
    <message>
        <source>Cannot lock &quot;%1&quot;: %2.</source>
        <translation>Не удаётся заблокировать «%1»: %2.</translation>
    </message>
    <message>
        <source>type %1</source>
        <extracomment>A registry value&apos;s type given by its number, as in &quot;it is type 7, not REG_DWORD&quot;.</extracomment>
        <translation>типа %1</translation>
    </message>
    <message>
        <source>Cannot create the key %1: %2.</source>
        <extracomment>%1: the key&apos;s name, quoted; %2: what is wrong with it.</extracomment>
        <translation>Не удаётся создать ключ %1: %2.</translation>
    </message>
    <message>
        <source>a new, empty registry is used</source>
        <extracomment>The end of &quot;It was left as it is and ...&quot; or &quot;It was kept as &lt;file&gt; and ...&quot;.</extracomment>
        <translation>используется новый, пустой реестр</translation>
    </message>
    <message>
        <source>Cannot find the home folder, where the registry file is kept.</source>
        <translation>Не удаётся найти домашнюю папку, где хранится файл реестра.</translation>
    </message>
    <message>
        <source>The registry in memory is damaged (%1).</source>
        <extracomment>%1: what is wrong with it.</extracomment>
        <translation>Реестр в памяти повреждён (%1).</translation>
    </message>
    <message>
        <source>The registry file %1 is damaged (%2).</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: what is wrong with it.</extracomment>
        <translation>Файл реестра %1 повреждён (%2).</translation>
    </message>
    <message>
        <source>It was left as it is and %1.</source>
        <extracomment>%1: what the game does instead, e.g. &quot;a new, empty registry is used&quot;.</extracomment>
        <translation>Он оставлен как есть, а %1.</translation>
    </message>
    <message>
        <source>It was kept as %1 and %2.</source>
        <extracomment>%1: the name of the file kept aside, quoted; %2: what the game does instead.</extracomment>
        <translation>Он сохранён как %1, а %2.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1 for the registry file: %2.</source>
        <extracomment>%1: the folder&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>Не удаётся создать папку %1 для файла реестра: %2.</translation>
    </message>
    <message>
        <source>The registry would grow beyond 16 MiB; the last changes were not written.</source>
        <translation>Реестр превысил бы 16 МиБ; последние изменения не записаны.</translation>
    </message>
    <message>
        <source>replaced by the registry in memory</source>
        <extracomment>The end of &quot;It was left as it is and ...&quot; or &quot;It was kept as &lt;file&gt; and ...&quot;.</extracomment>
        <translation>он заменён реестром из памяти</translation>
    </message>
    <message>
        <source>keys nest at most 32 levels deep</source>
        <translation>ключи вкладываются не глубже 32 уровней</translation>
    </message>
    <message>
        <source>HKEY_CURRENT_USER itself cannot be deleted.</source>
        <translation>Сам HKEY_CURRENT_USER удалить нельзя.</translation>
    </message>
    <message>
        <source>Cannot delete the key %1: it has subkeys, which go first.</source>
        <extracomment>%1: the key&apos;s name, quoted.</extracomment>
        <translation>Не удаётся удалить ключ %1: у него есть подключи, которые удаляются первыми.</translation>
    </message>
    <message>
        <source>Cannot read the value %1 of the key %2: %3.</source>
        <extracomment>%1: the value&apos;s name, %2: the key&apos;s name, both quoted; %3: what is wrong.</extracomment>
        <translation>Не удаётся прочитать значение %1 ключа %2: %3.</translation>
    </message>
    <message>
        <source>Cannot write the value %1 of the key %2: %3.</source>
        <extracomment>%1: the value&apos;s name, %2: the key&apos;s name, both quoted; %3: what is wrong.</extracomment>
        <translation>Не удаётся записать значение %1 ключа %2: %3.</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>его нет</translation>
    </message>
    <message>
        <source>it is %1, not a string</source>
        <extracomment>%1: the value&apos;s type, e.g. REG_DWORD.</extracomment>
        <translation>это %1, а не строка</translation>
    </message>
    <message>
        <source>it is %1, not REG_DWORD</source>
        <translation>это %1, а не REG_DWORD</translation>
    </message>
    <message>
        <source>a REG_DWORD of %1 bytes</source>
        <translation>REG_DWORD из %1 байт</translation>
    </message>
    <message>
        <source>it is %1, not REG_BINARY</source>
        <translation>это %1, а не REG_BINARY</translation>
    </message>
    <message>
        <source>it holds %1 bytes, more than %2</source>
        <translation>в нём %1 байт, больше %2</translation>
    </message>
    <message>
        <source>it holds %1 bytes, not the 8 of a number</source>
        <translation>в нём %1 байт, а не 8 байт числа</translation>
    </message>
    <message>
        <source>the data are larger than 64 KiB</source>
        <translation>данные больше 64 КиБ</translation>
    </message>
    <message>
        <source>the key no longer exists</source>
        <translation>ключа больше нет</translation>
    </message>
</context>
<context>
    <name>TAnalysis</name>
    <message>
        <source>NOT SAVED - The field is actually solved [%1, %2]</source>
        <extracomment>Loss report; %1, %2: column and row of a cell that could be opened safely.</extracomment>
        <translation>НЕ СПАСЕНО - Поле на самом деле решалось [%1, %2]</translation>
    </message>
    <message>
        <source>NOT SAVED - You could solve indirectly [%1, %2]</source>
        <extracomment>Loss report; %1, %2: column and row of a cell that could be opened safely.</extracomment>
        <translation>НЕ СПАСЕНО - Можно было решить косвенно [%1, %2]</translation>
    </message>
    <message>
        <source>NOT SAVED - You could solve using the number of mines left</source>
        <translation>НЕ СПАСЕНО - Можно было решить по числу оставшихся мин</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Произошла непредвиденная ошибка.</translation>
    </message>
</context>
<context>
    <name>TGame</name>
    <message>
        <source>Paused</source>
        <extracomment>Status bar, short: the game is paused.</extracomment>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>H:%1</source>
        <extracomment>Status bar, short: the best (&quot;high score&quot;) time in seconds of this level.</extracomment>
        <translation>Р:%1</translation>
    </message>
    <message>
        <source>L:%1</source>
        <extracomment>Status bar, short: the last game&apos;s time in seconds.</extracomment>
        <translation>П:%1</translation>
    </message>
    <message>
        <source>Replay</source>
        <extracomment>Status bar, short: this game replays the last board (not ranked).</extracomment>
        <translation>Повтор</translation>
    </message>
    <message>
        <source>Guess?</source>
        <extracomment>Status bar, short: this board may need a guess.</extracomment>
        <translation>Угадать?</translation>
    </message>
    <message>
        <source>Eff: %1% (%2)</source>
        <extracomment>Status bar: this game&apos;s efficiency in percent (%1) and the last game&apos;s (%2).</extracomment>
        <translation>Эфф: %1% (%2)</translation>
    </message>
    <message>
        <source>ETA: %1 (%2)</source>
        <extracomment>Status bar: estimated seconds to finish (%1, three digits) and the last estimate (%2).</extracomment>
        <translation>Прогн: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 - Time :%2 Mines: %3 Eff: %4 ETA: %5</source>
        <extracomment>The tray icon&apos;s tooltip: %1 the player&apos;s name, %2 seconds played, %3 mines left, %4 efficiency in percent, %5 estimated seconds to finish.</extracomment>
        <translation>%1 - Время: %2 Мины: %3 Эфф: %4 Прогн: %5</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <extracomment>%1: the file&apos;s name (DEBUG.BIN); %2: why, a clause.</extracomment>
        <translation>Не удаётся записать «%1»: %2</translation>
    </message>
</context>
<context>
    <name>TMainAccessible</name>
    <message>
        <source>Field</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>Mines left</source>
        <translation>Осталось мин</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Счётчики</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>закрытая</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>флажок</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>вопросительный знак</translation>
    </message>
    <message>
        <source>exploded mine</source>
        <translation>взорванная мина</translation>
    </message>
    <message>
        <source>wrong flag</source>
        <translation>неверный флажок</translation>
    </message>
    <message>
        <source>mine</source>
        <translation>мина</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пустая</translation>
    </message>
    <message>
        <source>New game (game lost)</source>
        <translation>Новая игра (игра проиграна)</translation>
    </message>
    <message>
        <source>New game (game won)</source>
        <translation>Новая игра (игра выиграна)</translation>
    </message>
</context>
<context>
    <name>TPlayerList</name>
    <message>
        <source>You can play on, but players, settings and best times cannot be saved.</source>
        <translation>Можно играть дальше, но игроки, настройки и рекорды не могут быть сохранены.</translation>
    </message>
    <message>
        <source>There is no player named &quot;%1&quot; to delete.</source>
        <translation>Нет игрока с именем «%1», которого можно удалить.</translation>
    </message>
    <message>
        <source>The changes of this run were not saved.</source>
        <translation>Изменения этого сеанса не сохранены.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the player in use and cannot be deleted. Choose another player first, then delete this one.</source>
        <extracomment>%1: a player&apos;s name.</extracomment>
        <translation>«%1» — текущий игрок, его нельзя удалить. Сначала выберите другого игрока, затем удалите этого.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; differs from the player &quot;%2&quot; only in letter case, and the two cannot be stored apart. Choose &quot;%2&quot; or another name.</source>
        <extracomment>%1: the name typed; %2: the stored player&apos;s name, which differs only in letter case.</extracomment>
        <translation>Имя «%1» отличается от игрока «%2» только регистром букв, и их нельзя хранить раздельно. Выберите «%2» или другое имя.</translation>
    </message>
</context>
<context>
    <name>TProgressWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>%1 of %2 players</source>
        <translation>%1 из %2 игроков</translation>
    </message>
</context>
<context>
    <name>TStatisticsChart</name>
    <message>
        <source>No game won yet</source>
        <translation>Пока нет выигранных игр</translation>
    </message>
    <message>
        <source>Won games, oldest first</source>
        <translation>Выигранные игры, от старых к новым</translation>
    </message>
    <message>
        <source>● Time (seconds)</source>
        <translation>● Время (секунды)</translation>
    </message>
    <message>
        <source>3BV/s ■</source>
        <translation>3BV/s ■</translation>
    </message>
    <message>
        <source>Best %1 s</source>
        <translation>Лучшее %1 с</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>Kestrove 2000, version 1.0</source>
        <translation>Kestrove 2000, версия 1.0</translation>
    </message>
    <message>
        <source>Written by the Kestrove 2000 team</source>
        <translation>Создано командой Kestrove 2000</translation>
    </message>
    <message>
        <source>Copyright (c) 2000, licence GPL 3 or later</source>
        <translation>Copyright (c) 2000, лицензия GPL 3 или новее</translation>
    </message>
    <message>
        <source>Clear the field without setting off a mine:</source>
        <translation>Расчистите поле, не подорвавшись на мине:</translation>
    </message>
    <message>
        <source>think before you click, and when no safe move</source>
        <translation>думайте, прежде чем щёлкнуть, а когда нет</translation>
    </message>
    <message>
        <source>is left, the game may save you. Good luck!</source>
        <translation>безопасного хода, игра может спасти. Удачи!</translation>
    </message>
    <message>
        <source>Thanks to:</source>
        <translation>Благодарности:</translation>
    </message>
    <message>
        <source>the old puzzle of hidden mines, for the rules;</source>
        <translation>старой головоломке о минах — за правила;</translation>
    </message>
    <message>
        <source>our own pixel art and synthesized sounds;</source>
        <translation>нашей пиксельной графике и синтезу звуков;</translation>
    </message>
    <message>
        <source>Qt, SDL and the X Window System.</source>
        <translation>Qt, SDL и X Window System.</translation>
    </message>
    <message>
        <source>About Kestrove 2000</source>
        <translation>О программе Kestrove 2000</translation>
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
        <translation>Особое поле</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Высота:</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Ширина:</translation>
    </message>
    <message>
        <source>&amp;Mines:</source>
        <translation>&amp;Мины:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Reset to begginer</source>
        <translation>Сбросить: Новичок</translation>
    </message>
    <message>
        <source>Reset to intermediate</source>
        <translation>Сбросить: Любитель</translation>
    </message>
    <message>
        <source>Reset to expert</source>
        <translation>Сбросить: Профессионал</translation>
    </message>
    <message>
        <source>Field is too big for the current screen resolution.</source>
        <translation>Поле слишком велико для текущего разрешения экрана.</translation>
    </message>
</context>
<context>
    <name>TfrmHelp</name>
    <message>
        <source>Kestrove Help</source>
        <translation>Справка Kestrove</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Найти:</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Не найдено</translation>
    </message>
</context>
<context>
    <name>TfrmMAP</name>
    <message>
        <source>Select MAP</source>
        <translation>Выбор карты</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Congratulations!<byte value="xd"/>
You have a hi score no. %1</source>
        <extracomment>%1: the place (1 to 10) in the level&apos;s best times.</extracomment>
        <translation>Поздравляем!<byte value="xd"/>
У вас рекорд — %1-е место</translation>
    </message>
    <message>
        <source>INI files</source>
        <translation>Файлы INI</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Все файлы</translation>
    </message>
    <message>
        <source>Exporting players</source>
        <translation>Экспорт игроков</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was not found: no players were imported from it.</source>
        <extracomment>%1: the file&apos;s full path.</extracomment>
        <translation>Файл «%1» не найден: игроки из него не импортированы.</translation>
    </message>
    <message>
        <source>Importing players</source>
        <translation>Импорт игроков</translation>
    </message>
    <message>
        <source>Eff: 90%</source>
        <extracomment>Status bar before the first second of play: efficiency in percent.</extracomment>
        <translation>Эфф: 90%</translation>
    </message>
    <message>
        <source>ETA: 999</source>
        <extracomment>Status bar before the first second of play: estimated seconds left.</extracomment>
        <translation>Прогн: 999</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>&amp;Replay this board</source>
        <translation>&amp;Переиграть это поле</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>П&amp;ауза</translation>
    </message>
    <message>
        <source>Change &amp;player...</source>
        <translation>Сменить и&amp;грока...</translation>
    </message>
    <message>
        <source>&amp;Open WAD...</source>
        <translation>&amp;Открыть WAD...</translation>
    </message>
    <message>
        <source>Clo&amp;se WAD</source>
        <translation>&amp;Закрыть WAD</translation>
    </message>
    <message>
        <source>&amp;Dump DEBUG file</source>
        <translation>Записать &amp;файл DEBUG</translation>
    </message>
    <message>
        <source>&amp;Load DEBUG file</source>
        <translation>Загр&amp;узить файл DEBUG</translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>Нови&amp;чок</translation>
    </message>
    <message>
        <source>&amp;Intermediate</source>
        <translation>&amp;Любитель</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>П&amp;рофессионал</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>Осо&amp;бый...</translation>
    </message>
    <message>
        <source>&amp;Marks (?)</source>
        <translation>&amp;Метки (?)</translation>
    </message>
    <message>
        <source>Best &amp;Times...</source>
        <translation>Ре&amp;корды...</translation>
    </message>
    <message>
        <source>St&amp;atistics...</source>
        <translation>С&amp;татистика...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>&amp;Skins...</source>
        <translation>&amp;Скины...</translation>
    </message>
    <message>
        <source>Soun&amp;d...</source>
        <translation>&amp;Звук...</translation>
    </message>
    <message>
        <source>System &amp;tray...</source>
        <translation>Системный &amp;лоток...</translation>
    </message>
    <message>
        <source>Double&amp;click for new game</source>
        <translation>Новая игра &amp;двойным щелчком</translation>
    </message>
    <message>
        <source>&amp;Always on top</source>
        <translation>&amp;Поверх всех окон</translation>
    </message>
    <message>
        <source>Center &amp;window</source>
        <translation>Окно по &amp;центру</translation>
    </message>
    <message>
        <source>Show status &amp;bar</source>
        <translation>Строка с&amp;остояния</translation>
    </message>
    <message>
        <source>&amp;Open 5% on start</source>
        <translation>Открыть &amp;5% в начале</translation>
    </message>
    <message>
        <source>E&amp;rror correction</source>
        <translation>&amp;Исправление ошибок</translation>
    </message>
    <message>
        <source>Sa&amp;ve if not solveable</source>
        <translation>Сп&amp;асать, если нет решения</translation>
    </message>
    <message>
        <source>&amp;No guessing</source>
        <translation>&amp;Без угадывания</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Масштаб</translation>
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
        <translation>&amp;Увеличить</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>У&amp;меньшить</translation>
    </message>
    <message>
        <source>&amp;Export players data...</source>
        <translation>&amp;Экспорт данных игроков...</translation>
    </message>
    <message>
        <source>&amp;Import players data...</source>
        <translation>Импо&amp;рт данных игроков...</translation>
    </message>
    <message>
        <source>Configure mouse...</source>
        <translation>Настройка мыши...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Содержание справки</translation>
    </message>
    <message>
        <source>&amp;About Kestrove</source>
        <translation>&amp;О программе Kestrove</translation>
    </message>
    <message>
        <source>%1 - Kestrove</source>
        <extracomment>The main window&apos;s caption while a player plays; %1: the player&apos;s name.</extracomment>
        <translation>%1 - Kestrove</translation>
    </message>
    <message>
        <source>The help text &quot;%1&quot; was not found in the current folder nor in the game&apos;s folders (%2).</source>
        <extracomment>%1: the help file&apos;s name; %2: the folders searched, comma-separated.</extracomment>
        <translation>Текст справки «%1» не найден ни в текущей папке, ни в папках игры (%2).</translation>
    </message>
    <message>
        <source>The help text &quot;%1&quot; could not be read.</source>
        <translation>Не удалось прочитать текст справки «%1».</translation>
    </message>
    <message>
        <source>No mouse settings program was found. Install the settings of your desktop (for example gnome-control-center, xfce4-mouse-settings or lxinput) to set the pointer here.</source>
        <translation>Программа настройки мыши не найдена. Установите настройки вашего рабочего стола (например, gnome-control-center, xfce4-mouse-settings или lxinput), чтобы настраивать указатель отсюда.</translation>
    </message>
    <message>
        <source>The mouse settings program &quot;%1&quot; could not be started.</source>
        <translation>Не удалось запустить программу настройки мыши «%1».</translation>
    </message>
    <message>
        <source>Invalid %1 bitmap, defaults loaded.</source>
        <extracomment>%1: the skin file&apos;s name, e.g. TILES.BMP.</extracomment>
        <translation>Неверное изображение %1, загружено стандартное.</translation>
    </message>
    <message>
        <source>Open WAD file</source>
        <translation>Открыть файл WAD</translation>
    </message>
    <message>
        <source>WAD files</source>
        <translation>Файлы WAD</translation>
    </message>
</context>
<context>
    <name>TfrmScore</name>
    <message>
        <source>%1 seconds</source>
        <translation>%1 сек.</translation>
    </message>
    <message>
        <source>Average : %1 seconds</source>
        <translation>Среднее: %1 сек.</translation>
    </message>
    <message>
        <source>Hi Scores</source>
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Новичок</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Любитель</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Профессионал</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Игрок:</translation>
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
        <translation>Выбор игрока</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Are you sure you want to delete player %1</source>
        <extracomment>%1: the player&apos;s name; the sentence has no full stop.</extracomment>
        <translation>Вы действительно хотите удалить игрока %1?</translation>
    </message>
</context>
<context>
    <name>TfrmSkins</name>
    <message>
        <source>Skins</source>
        <translation>Скины</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>TfrmSound</name>
    <message>
        <source>Start game</source>
        <translation>Начало игры</translation>
    </message>
    <message>
        <source>No way</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Set mine</source>
        <translation>Установка флажка</translation>
    </message>
    <message>
        <source>Single click</source>
        <translation>Открытие клетки</translation>
    </message>
    <message>
        <source>Double click</source>
        <translation>Открытие области</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>Гибель</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>Рекорд</translation>
    </message>
    <message>
        <source>Victory</source>
        <translation>Победа</translation>
    </message>
    <message>
        <source>Enable sounds</source>
        <translation>Включить звуки</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
</context>
<context>
    <name>TfrmStatistics</name>
    <message>
        <source>Games played: %1
</source>
        <translation>Сыграно игр: %1
</translation>
    </message>
    <message>
        <source>Won: %1    Lost: %2
</source>
        <translation>Побед: %1    Поражений: %2
</translation>
    </message>
    <message>
        <source>Win rate: %1 %
</source>
        <extracomment>%1: the share of games won, in percent, with one decimal.</extracomment>
        <translation>Доля побед: %1 %
</translation>
    </message>
    <message>
        <source>Current winning streak: %1    Longest: %2
</source>
        <translation>Текущая серия побед: %1    Самая длинная: %2
</translation>
    </message>
    <message>
        <source>Best time: %1 seconds    Average: %2 seconds</source>
        <translation>Лучшее время: %1 сек.    Среднее: %2 сек.</translation>
    </message>
    <message>
        <source>Best time: none    Average: none</source>
        <translation>Лучшее время: нет    Среднее: нет</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Column headers of the list of won games.</extracomment>
        <translation>Игра</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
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
        <translation>&amp;Сбросить</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Reset the statistics of %1 for &quot;%2&quot;?</source>
        <extracomment>%1: the player&apos;s name; %2: the tab&apos;s name (Beginner, ..., WAD).</extracomment>
        <translation>Сбросить статистику игрока %1 для «%2»?</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Новичок</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Любитель</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Профессионал</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Особый</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Повтор</translation>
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
        <translation>Исполняемые файлы (*.exe, *.dll)</translation>
    </message>
    <message>
        <source>Icon files (*.ico)</source>
        <translation>Файлы значков (*.ico)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Все файлы (*.*)</translation>
    </message>
    <message>
        <source>System tray options</source>
        <translation>Параметры системного лотка</translation>
    </message>
    <message>
        <source>Tray icon</source>
        <translation>Значок в лотке</translation>
    </message>
    <message>
        <source>Use default icon</source>
        <translation>Стандартный значок</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Display status text</source>
        <translation>Показывать состояние</translation>
    </message>
    <message>
        <source>Right click closes Kestrove</source>
        <translation>Правый щелчок закрывает Kestrove</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>(no icon: the game&apos;s own is used)</source>
        <translation>(нет значка: используется значок игры)</translation>
    </message>
</context>
<context>
    <name>WAD</name>
    <message>
        <source>Cannot open %1: %2</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: why.</extracomment>
        <translation>Не удаётся открыть %1: %2</translation>
    </message>
    <message>
        <source>Invalid WAD signature in %1</source>
        <translation>Неверная сигнатура WAD в %1</translation>
    </message>
    <message>
        <source>Cannot read %1 at offset %2: the file ends early or cannot be read</source>
        <translation>Не удаётся прочитать %1 по смещению %2: файл кончается раньше или не читается</translation>
    </message>
    <message>
        <source>The directory of %1 (%2 entries at offset %3) lies beyond the end of the file (%4 bytes)</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: a count; %3: an offset; %4: the file&apos;s size.</extracomment>
        <translation>Каталог %1 (%2 записей по смещению %3) лежит за концом файла (%4 байт)</translation>
    </message>
    <message>
        <source>Lump %1 of %2 has a negative size (%3)</source>
        <translation>Блок %1 из %2 имеет отрицательный размер (%3)</translation>
    </message>
    <message>
        <source>Lump %1 of %2 claims %3 bytes, more than the whole file holds (%4)</source>
        <translation>Блок %1 из %2 заявляет %3 байт, больше, чем весь файл (%4)</translation>
    </message>
    <message>
        <source>Lump %1 of %2 holds %3 bytes, more than a map can use (%4)</source>
        <translation>Блок %1 из %2 содержит %3 байт, больше, чем может использовать карта (%4)</translation>
    </message>
    <message>
        <source>Lump %1 of %2 (%3 bytes at offset %4) lies beyond the end of the file (%5 bytes)</source>
        <translation>Блок %1 из %2 (%3 байт по смещению %4) лежит за концом файла (%5 байт)</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>Where a map lies: %1 the map&apos;s name (MAP01, E1M1), %2 the file&apos;s name, quoted.</extracomment>
        <translation>%1 в %2</translation>
    </message>
    <message>
        <source>The THINGS lump of %1 holds no complete thing (%2 bytes)</source>
        <extracomment>%1: where, e.g. MAP01 in &quot;x.wad&quot;; %2: a number of bytes.</extracomment>
        <translation>Блок THINGS в %1 не содержит ни одного полного объекта (%2 байт)</translation>
    </message>
    <message>
        <source>The VERTEXES lump of %1 holds no complete vertex (%2 bytes)</source>
        <translation>Блок VERTEXES в %1 не содержит ни одной полной вершины (%2 байт)</translation>
    </message>
    <message>
        <source>The vertices of %1 all lie on one line (%2 wide, %3 high)</source>
        <translation>Все вершины %1 лежат на одной прямой (ширина %2, высота %3)</translation>
    </message>
    <message>
        <source>The BLOCKMAP lump of %1 is too short for its header (%2 bytes)</source>
        <translation>Блок BLOCKMAP в %1 слишком короток для своего заголовка (%2 байт)</translation>
    </message>
    <message>
        <source>The BLOCKMAP of %1 has no blocks (%2 columns by %3 rows)</source>
        <translation>В BLOCKMAP %1 нет блоков (%2 столбцов на %3 строк)</translation>
    </message>
    <message>
        <source>The BLOCKMAP of %1 is cut short: %2 blocks need %3 bytes of header and offsets, the lump holds %4</source>
        <translation>BLOCKMAP %1 обрезан: %2 блокам нужно %3 байт заголовка и смещений, а в блоке %4</translation>
    </message>
    <message>
        <source>The BLOCKMAP of %1 points block %2 outside the lump (word %3 of %4)</source>
        <translation>BLOCKMAP %1 указывает блок %2 за пределами блока данных (слово %3 из %4)</translation>
    </message>
</context>
</TS>
