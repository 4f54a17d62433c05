<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>FileIO</name>
    <message>
        <source>%1 is a folder, not a regular file</source>
        <translation>%1 — це тека, а не звичайний файл</translation>
    </message>
    <message>
        <source>%1 is a named pipe, not a regular file</source>
        <translation>%1 — це іменований канал, а не звичайний файл</translation>
    </message>
    <message>
        <source>%1 is a socket, not a regular file</source>
        <translation>%1 — це сокет, а не звичайний файл</translation>
    </message>
    <message>
        <source>%1 is a device, not a regular file</source>
        <translation>%1 — це пристрій, а не звичайний файл</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <extracomment>A clause of a longer message; %1: a file&apos;s name, quoted.</extracomment>
        <translation>%1 не існує</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>A clause of a longer message; %1: a file&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>не вдалося прочитати %1: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes</source>
        <extracomment>A clause of a longer message; %1: a file&apos;s name, quoted; %2: a number of bytes.</extracomment>
        <translation>%1 більший за %2 байтів</translation>
    </message>
    <message>
        <source>%1 ended after %2 of its %3 bytes</source>
        <translation>%1 обірвався після %2 з %3 байтів</translation>
    </message>
    <message>
        <source>%1 ends at byte %2, before the %3 bytes at offset %4</source>
        <extracomment>%1: a file&apos;s name, quoted; %2, %4: byte offsets; %3: a number of bytes.</extracomment>
        <translation>%1 закінчується на байті %2, раніше за %3 байтів на зміщенні %4</translation>
    </message>
    <message>
        <source>its links lead in a circle or through too many</source>
        <extracomment>Why a file could not be saved, a clause: &quot;it&quot; is the file.</extracomment>
        <translation>його посилання утворюють коло або їх забагато</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>це не звичайний файл</translation>
    </message>
    <message>
        <source>it is write-protected</source>
        <translation>він захищений від запису</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>теки %1 не існує</translation>
    </message>
    <message>
        <source>no free name for a temporary file</source>
        <translation>немає вільної назви для тимчасового файлу</translation>
    </message>
    <message>
        <source>The file %1 was saved, but it could not keep its group &quot;%2&quot;; it now belongs to group &quot;%3&quot;.</source>
        <extracomment>%1: the file&apos;s name, quoted; %2, %3: the names of user groups.</extracomment>
        <translation>Файл %1 збережено, але він не зміг зберегти свою групу «%2»; тепер він належить групі «%3».</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>The file &quot;%1&quot; is larger than 16 MiB; it is not read as an INI file.</source>
        <extracomment>%1: the file&apos;s name.</extracomment>
        <translation>Файл «%1» більший за 16 МіБ; його не прочитано як файл INI.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is not a regular file.</source>
        <translation>Не вдалося прочитати «%1»: це не звичайний файл.</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;: %2.</source>
        <extracomment>%1: the file&apos;s name; %2: the system&apos;s reason.</extracomment>
        <translation>Не вдалося прочитати файл «%1»: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has a line longer than 64 KiB (line %2); it is not read as an INI file.</source>
        <extracomment>%1: the file&apos;s name; %2: a line number.</extracomment>
        <translation>Файл «%1» містить рядок, довший за 64 КіБ (рядок %2); його не прочитано як файл INI.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <extracomment>%1: the file&apos;s name; followed by the reason in a message of its own.</extracomment>
        <translation>Не вдалося записати до %1</translation>
    </message>
    <message>
        <source>the section name &quot;%1&quot; cannot stand in the file</source>
        <translation>назва розділу «%1» не може стояти у файлі</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; cannot stand in the file</source>
        <translation>ключ «%1» не може стояти у файлі</translation>
    </message>
    <message>
        <source>the value of &quot;%1&quot; holds a line break</source>
        <translation>значення «%1» містить розрив рядка</translation>
    </message>
    <message>
        <source>the value of &quot;%1&quot; is longer than a line may be</source>
        <translation>значення «%1» довше, ніж може бути рядок</translation>
    </message>
    <message>
        <source>the file would be larger than 16 MiB</source>
        <translation>файл став би більшим за 16 МіБ</translation>
    </message>
</context>
<context>
    <name>PlayersIni</name>
    <message>
        <source>The file &quot;%1&quot; numbers more than %2 players; nothing was imported.</source>
        <extracomment>%1: the file&apos;s name; %2: the most players an import takes.</extracomment>
        <translation>Файл «%1» містить понад %2 гравців; нічого не імпортовано.</translation>
    </message>
</context>
<context>
    <name>RecordPicture</name>
    <message>
        <source>The picture is too large for a BMP file.</source>
        <translation>Зображення завелике для файлу BMP.</translation>
    </message>
    <message>
        <source>The record picture could not be written to &quot;%1&quot;: %2</source>
        <extracomment>%1: the picture&apos;s file name; %2: why, a clause.</extracomment>
        <translation>Не вдалося записати знімок рекорду до «%1»: %2</translation>
    </message>
</context>
<context>
    <name>RegText</name>
    <message>
        <source>the file is larger than 16 MiB</source>
        <translation>файл більший за 16 МіБ</translation>
    </message>
    <message>
        <source>a key name is empty</source>
        <translation>назва ключа порожня</translation>
    </message>
    <message>
        <source>the file does not begin with &quot;REGEDIT4&quot;</source>
        <translation>файл не починається з «REGEDIT4»</translation>
    </message>
    <message>
        <source>a line is neither a key header nor a value</source>
        <translation>рядок не є ні заголовком ключа, ні значенням</translation>
    </message>
    <message>
        <source>a line is longer than 256 KiB</source>
        <translation>рядок довший за 256 КіБ</translation>
    </message>
    <message>
        <source>a line holds a NUL byte</source>
        <translation>рядок містить байт NUL</translation>
    </message>
    <message>
        <source>a line is not valid UTF-8</source>
        <translation>рядок не є коректним UTF-8</translation>
    </message>
    <message>
        <source>a key header does not end with &quot;]&quot;</source>
        <translation>заголовок ключа не закінчується на «]»</translation>
    </message>
    <message>
        <source>key deletions (&quot;[-...]&quot;) are not supported</source>
        <translation>видалення ключів («[-...]») не підтримується</translation>
    </message>
    <message>
        <source>a key lies outside HKEY_CURRENT_USER</source>
        <translation>ключ лежить поза HKEY_CURRENT_USER</translation>
    </message>
    <message>
        <source>keys are nested deeper than 32 levels</source>
        <translation>ключі вкладено глибше за 32 рівні</translation>
    </message>
    <message>
        <source>&quot;=&quot; is missing after a value name</source>
        <translation>після назви значення бракує «=»</translation>
    </message>
    <message>
        <source>a value comes before the first key header</source>
        <translation>значення стоїть перед першим заголовком ключа</translation>
    </message>
    <message>
        <source>unexpected text after a string value</source>
        <translation>неочікуваний текст після рядкового значення</translation>
    </message>
    <message>
        <source>a dword value needs exactly 8 hex digits</source>
        <translation>значення dword потребує рівно 8 шістнадцяткових цифр</translation>
    </message>
    <message>
        <source>a hex(n): value has a bad type number</source>
        <translation>значення hex(n): має неправильний номер типу</translation>
    </message>
    <message>
        <source>value deletions (&quot;=-&quot;) are not supported</source>
        <translation>видалення значень («=-») не підтримується</translation>
    </message>
    <message>
        <source>a value is neither a string, a dword nor hex data</source>
        <translation>значення не є ні рядком, ні dword, ні шістнадцятковими даними</translation>
    </message>
    <message>
        <source>a value&apos;s data is larger than 64 KiB</source>
        <translation>дані значення більші за 64 КіБ</translation>
    </message>
    <message>
        <source>a string holds an escape other than \\ or \&quot;</source>
        <translation>рядок містить екранування, відмінне від \\ або \&quot;</translation>
    </message>
    <message>
        <source>a string is not closed</source>
        <translation>рядок не закрито</translation>
    </message>
    <message>
        <source>the file ends inside a continued hex value</source>
        <translation>файл закінчується посеред продовженого шістнадцяткового значення</translation>
    </message>
    <message>
        <source>a continued hex value is longer than 256 KiB</source>
        <translation>продовжене шістнадцяткове значення довше за 256 КіБ</translation>
    </message>
    <message>
        <source>a hex value holds a bad byte</source>
        <translation>шістнадцяткове значення містить неправильний байт</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1: a line number of the registry file; %2: what is wrong with it.</extracomment>
        <translation>рядок %1: %2</translation>
    </message>
    <message>
        <source>a name is longer than 1024 bytes</source>
        <translation>назва довша за 1024 байти</translation>
    </message>
    <message>
        <source>a name is not valid UTF-8</source>
        <translation>назва не є коректним UTF-8</translation>
    </message>
    <message>
        <source>a name holds a control character</source>
        <translation>назва містить керівний символ</translation>
    </message>
    <message>
        <source>a key name holds a backslash</source>
        <translation>назва ключа містить зворотну скісну риску</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>Changes cannot be saved.</source>
        <translation>Зміни неможливо зберегти.</translation>
    </message>
    <message>
        <source>The folder %1 of the registry file cannot be written: %2.</source>
        <extracomment>%1: a folder&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>До теки %1 файлу реєстру неможливо записувати: %2.</translation>
    </message>
    <message>
        <source>The registry file %1 is not a regular file.</source>
        <translation>Файл реєстру %1 не є звичайним файлом.</translation>
    </message>
    <message>
        <source>Cannot read the registry file: %1.</source>
        <extracomment>%1: why, a clause naming the file.</extracomment>
        <translation>Не вдалося прочитати файл реєстру: %1.</translation>
    </message>
    <message>
        <source>The registry file %1 is a link that leads in a circle or through too many links.</source>
        <translation>Файл реєстру %1 — це посилання, що утворює коло або веде через забагато посилань.</translation>
    </message>
    <message>
        <source>The registry file %1 is write-protected.</source>
        <translation>Файл реєстру %1 захищений від запису.</translation>
    </message>
    <message>
        <source>The registry file %1 cannot be written: %2.</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>Файл реєстру %1 неможливо записати: %2.</translation>
    </message>
    <message>
        <source>The registry file %1 cannot be reached: %2.</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>Файл реєстру %1 недоступний: %2.</translation>
    </message>
    <message>
        <source>Cannot write the registry file %1, a link to %2,: %3.</source>
        <extracomment>%1: the link&apos;s name, %2: the file it leads to, both quoted; %3: the reason.</extracomment>
        <translation>Не вдалося записати файл реєстру %1, посилання на %2: %3.</translation>
    </message>
    <message>
        <source>Cannot write the registry file %1: %2.</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: the reason.</extracomment>
        <translation>Не вдалося записати файл реєстру %1: %2.</translation>
    </message>
    <message>
        <source>Cannot move aside the damaged registry file &quot;%1&quot;: %2.</source>
        <translation>Не вдалося відкласти пошкоджений файл реєстру «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot find a free name to keep the damaged registry file &quot;%1&quot;.</source>
        <translation>Не вдалося знайти вільну назву, щоб зберегти пошкоджений файл реєстру «%1».</translation>
    </message>
    <message>
        <source>Cannot create the lock file &quot;%1&quot;: %2.</source>
        <translation>Не вдалося створити файл блокування «%1»: %2.</translation>
    </message>
    <message>
        <source>The registry file &quot;%1&quot; stays locked by another running copy of the game.</source>
        <translation>Файл реєстру «%1» і далі заблоковано іншою запущеною копією гри.</translation>
    </message>
    <message>
        <source>Cannot lock &quot;%1&quot;: %2.</source>
        <translation>Не вдалося заблокувати «%1»: %2.</translation>
    </message>
    <message>
        <source>type %1</source>
        <extracomment>A registry value&apos;s type given by its number, as in &quot;it is type 7, not REG_DWORD&quot;.</extracomment>
        <translation>тип %1</translation>
    </message>
    <message>
        <source>Cannot create the key %1: %2.</source>
        <extracomment>%1: the key&apos;s name, quoted; %2: what is wrong with it.</extracomment>
        <translation>Не вдалося створити ключ %1: %2.</translation>
    </message>
    <message>
        <source>a new, empty registry is used</source>
        <extracomment>The end of &quot;It was left as it is and ...&quot; or &quot;It was kept as &lt;file&gt; and ...&quot;.</extracomment>
        <translation>використовується новий, порожній реєстр</translation>
    </message>
    <message>
        <source>Cannot find the home folder, where the registry file is kept.</source>
        <translation>Не вдалося знайти домашню теку, де зберігається файл реєстру.</translation>
    </message>
    <message>
        <source>The registry in memory is damaged (%1).</source>
        <extracomment>%1: what is wrong with it.</extracomment>
        <translation>Реєстр у пам&apos;яті пошкоджено (%1).</translation>
    </message>
    <message>
        <source>The registry file %1 is damaged (%2).</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: what is wrong with it.</extracomment>
        <translation>Файл реєстру %1 пошкоджено (%2).</translation>
    </message>
    <message>
        <source>It was left as it is and %1.</source>
        <extracomment>%1: what the game does instead, e.g. &quot;a new, empty registry is used&quot;.</extracomment>
        <translation>Його залишено як є, і %1.</translation>
    </message>
    <message>
        <source>It was kept as %1 and %2.</source>
        <extracomment>%1: the name of the file kept aside, quoted; %2: what the game does instead.</extracomment>
        <translation>Його збережено як %1, і %2.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1 for the registry file: %2.</source>
        <extracomment>%1: the folder&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>Не вдалося створити теку %1 для файлу реєстру: %2.</translation>
    </message>
    <message>
        <source>The registry would grow beyond 16 MiB; the last changes were not written.</source>
        <translation>Реєстр перевищив би 16 МіБ; останні зміни не записано.</translation>
    </message>
    <message>
        <source>replaced by the registry in memory</source>
        <extracomment>The end of &quot;It was left as it is and ...&quot; or &quot;It was kept as &lt;file&gt; and ...&quot;.</extracomment>
        <translation>його замінено реєстром із пам&apos;яті</translation>
    </message>
    <message>
        <source>keys nest at most 32 levels deep</source>
        <translation>ключі вкладаються щонайбільше на 32 рівні</translation>
    </message>
    <message>
        <source>HKEY_CURRENT_USER itself cannot be deleted.</source>
        <translation>Сам HKEY_CURRENT_USER видалити неможливо.</translation>
    </message>
    <message>
        <source>Cannot delete the key %1: it has subkeys, which go first.</source>
        <extracomment>%1: the key&apos;s name, quoted.</extracomment>
        <translation>Не вдалося видалити ключ %1: він має підключі, які треба видалити спершу.</translation>
    </message>
    <message>
        <source>Cannot read the value %1 of the key %2: %3.</source>
        <extracomment>%1: the value&apos;s name, %2: the key&apos;s name, both quoted; %3: what is wrong.</extracomment>
        <translation>Не вдалося прочитати значення %1 ключа %2: %3.</translation>
    </message>
    <message>
        <source>Cannot write the value %1 of the key %2: %3.</source>
        <extracomment>%1: the value&apos;s name, %2: the key&apos;s name, both quoted; %3: what is wrong.</extracomment>
        <translation>Не вдалося записати значення %1 ключа %2: %3.</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>його не існує</translation>
    </message>
    <message>
        <source>it is %1, not a string</source>
        <extracomment>%1: the value&apos;s type, e.g. REG_DWORD.</extracomment>
        <translation>це %1, а не рядок</translation>
    </message>
    <message>
        <source>it is %1, not REG_DWORD</source>
        <translation>це %1, а не REG_DWORD</translation>
    </message>
    <message>
        <source>a REG_DWORD of %1 bytes</source>
        <translation>REG_DWORD розміром %1 байтів</translation>
    </message>
    <message>
        <source>it is %1, not REG_BINARY</source>
        <translation>це %1, а не REG_BINARY</translation>
    </message>
    <message>
        <source>it holds %1 bytes, more than %2</source>
        <translation>воно містить %1 байтів, більше за %2</translation>
    </message>
    <message>
        <source>it holds %1 bytes, not the 8 of a number</source>
        <translation>воно містить %1 байтів, а не 8, як число</translation>
    </message>
    <message>
        <source>the data are larger than 64 KiB</source>
        <translation>дані більші за 64 КіБ</translation>
    </message>
    <message>
        <source>the key no longer exists</source>
        <translation>ключа більше не існує</translation>
    </message>
</context>
<context>
    <name>TAnalysis</name>
    <message>
        <source>NOT SAVED - The field is actually solved [%1, %2]</source>
        <extracomment>Loss report; %1, %2: column and row of a cell that could be opened safely.</extracomment>
        <translation>НЕ ВРЯТОВАНО - Насправді поле розв&apos;язне [%1, %2]</translation>
    </message>
    <message>
        <source>NOT SAVED - You could solve indirectly [%1, %2]</source>
        <extracomment>Loss report; %1, %2: column and row of a cell that could be opened safely.</extracomment>
        <translation>НЕ ВРЯТОВАНО - Можна було розв&apos;язати опосередковано [%1, %2]</translation>
    </message>
    <message>
        <source>NOT SAVED - You could solve using the number of mines left</source>
        <translation>НЕ ВРЯТОВАНО - Можна було розв&apos;язати за кількістю мін, що лишилися</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Сталася неочікувана помилка.</translation>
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
        <translation>О:%1</translation>
    </message>
    <message>
        <source>Replay</source>
        <extracomment>Status bar, short: this game replays the last board (not ranked).</extracomment>
        <translation>Повтор</translation>
    </message>
    <message>
        <source>Guess?</source>
        <extracomment>Status bar, short: this board may need a guess.</extracomment>
        <translation>Ризик?</translation>
    </message>
    <message>
        <source>Eff: %1% (%2)</source>
        <extracomment>Status bar: this game&apos;s efficiency in percent (%1) and the last game&apos;s (%2).</extracomment>
        <translation>ККД: %1% (%2)</translation>
    </message>
    <message>
        <source>ETA: %1 (%2)</source>
        <extracomment>Status bar: estimated seconds to finish (%1, three digits) and the last estimate (%2).</extracomment>
        <translation>Прогноз: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 - Time :%2 Mines: %3 Eff: %4 ETA: %5</source>
        <extracomment>The tray icon&apos;s tooltip: %1 the player&apos;s name, %2 seconds played, %3 mines left, %4 efficiency in percent, %5 estimated seconds to finish.</extracomment>
        <translation>%1 - Час: %2 Міни: %3 ККД: %4 Прогноз: %5</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <extracomment>%1: the file&apos;s name (DEBUG.BIN); %2: why, a clause.</extracomment>
        <translation>Не вдалося записати «%1»: %2</translation>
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
        <translation>Залишилося мін</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Нова гра</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Лічильники</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>закрита</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>прапорець</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>знак питання</translation>
    </message>
    <message>
        <source>exploded mine</source>
        <translation>вибухла міна</translation>
    </message>
    <message>
        <source>wrong flag</source>
        <translation>хибний прапорець</translation>
    </message>
    <message>
        <source>mine</source>
        <translation>міна</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>порожня</translation>
    </message>
    <message>
        <source>New game (game lost)</source>
        <translation>Нова гра (гру програно)</translation>
    </message>
    <message>
        <source>New game (game won)</source>
        <translation>Нова гра (гру виграно)</translation>
    </message>
</context>
<context>
    <name>TPlayerList</name>
    <message>
        <source>You can play on, but players, settings and best times cannot be saved.</source>
        <translation>Можна грати далі, але гравців, налаштування й рекорди неможливо зберегти.</translation>
    </message>
    <message>
        <source>There is no player named &quot;%1&quot; to delete.</source>
        <translation>Немає гравця з іменем «%1», якого можна видалити.</translation>
    </message>
    <message>
        <source>The changes of this run were not saved.</source>
        <translation>Зміни цього сеансу не збережено.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the player in use and cannot be deleted. Choose another player first, then delete this one.</source>
        <extracomment>%1: a player&apos;s name.</extracomment>
        <translation>«%1» — поточний гравець, і його неможливо видалити. Спершу виберіть іншого гравця, а тоді видаліть цього.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; differs from the player &quot;%2&quot; only in letter case, and the two cannot be stored apart. Choose &quot;%2&quot; or another name.</source>
        <extracomment>%1: the name typed; %2: the stored player&apos;s name, which differs only in letter case.</extracomment>
        <translation>Ім&apos;я «%1» відрізняється від гравця «%2» лише регістром літер, і їх неможливо зберігати окремо. Виберіть «%2» або інше ім&apos;я.</translation>
    </message>
</context>
<context>
    <name>TProgressWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>%1 of %2 players</source>
        <translation>%1 з %2 гравців</translation>
    </message>
</context>
<context>
    <name>TStatisticsChart</name>
    <message>
        <source>No game won yet</source>
        <translation>Ще немає виграних ігор</translation>
    </message>
    <message>
        <source>Won games, oldest first</source>
        <translation>Виграні ігри, від найдавнішої</translation>
    </message>
    <message>
        <source>● Time (seconds)</source>
        <translation>● Час (секунди)</translation>
    </message>
    <message>
        <source>3BV/s ■</source>
        <translation>3BV/с ■</translation>
    </message>
    <message>
        <source>Best %1 s</source>
        <translation>Рекорд %1 с</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>Kestrove 2000, version 1.0</source>
        <translation>Kestrove 2000, версія 1.0</translation>
    </message>
    <message>
        <source>Written by the Kestrove 2000 team</source>
        <translation>Створено командою Kestrove 2000</translation>
    </message>
    <message>
        <source>Copyright (c) 2000, licence GPL 3 or later</source>
        <translation>Copyright (c) 2000, ліцензія GPL 3 або новіша</translation>
    </message>
    <message>
        <source>Clear the field without setting off a mine:</source>
        <translation>Очистіть поле, не підірвавшись на міні:</translation>
    </message>
    <message>
        <source>think before you click, and when no safe move</source>
        <translation>думайте, перш ніж клацати, а без безпечних</translation>
    </message>
    <message>
        <source>is left, the game may save you. Good luck!</source>
        <translation>ходів гра, можливо, врятує вас. Щасти!</translation>
    </message>
    <message>
        <source>Thanks to:</source>
        <translation>Дякуємо:</translation>
    </message>
    <message>
        <source>the old puzzle of hidden mines, for the rules;</source>
        <translation>давній головоломці з мінами — за правила;</translation>
    </message>
    <message>
        <source>our own pixel art and synthesized sounds;</source>
        <translation>нашій піксельній графіці й синтезу звуків;</translation>
    </message>
    <message>
        <source>Qt, SDL and the X Window System.</source>
        <translation>Qt, SDL і X Window System.</translation>
    </message>
    <message>
        <source>About Kestrove 2000</source>
        <translation>Про Kestrove 2000</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
</context>
<context>
    <name>TfrmCustom</name>
    <message>
        <source>Custom Field</source>
        <translation>Власне поле</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Висота:</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Ширина:</translation>
    </message>
    <message>
        <source>&amp;Mines:</source>
        <translation>&amp;Міни:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Reset to begginer</source>
        <translation>Скинути до: Початківець</translation>
    </message>
    <message>
        <source>Reset to intermediate</source>
        <translation>Скинути до: Середній</translation>
    </message>
    <message>
        <source>Reset to expert</source>
        <translation>Скинути до: Експерт</translation>
    </message>
    <message>
        <source>Field is too big for the current screen resolution.</source>
        <translation>Поле завелике для поточної роздільної здатності екрана.</translation>
    </message>
</context>
<context>
    <name>TfrmHelp</name>
    <message>
        <source>Kestrove Help</source>
        <translation>Довідка Kestrove</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Пошук:</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Не знайдено</translation>
    </message>
</context>
<context>
    <name>TfrmMAP</name>
    <message>
        <source>Select MAP</source>
        <translation>Вибір карти</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Congratulations!<byte value="xd"/>
You have a hi score no. %1</source>
        <extracomment>%1: the place (1 to 10) in the level&apos;s best times.</extracomment>
        <translation>Вітаємо!<byte value="xd"/>
Ви посіли %1-е місце серед рекордів</translation>
    </message>
    <message>
        <source>INI files</source>
        <translation>Файли INI</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Усі файли</translation>
    </message>
    <message>
        <source>Exporting players</source>
        <translation>Експорт гравців</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was not found: no players were imported from it.</source>
        <extracomment>%1: the file&apos;s full path.</extracomment>
        <translation>Файл «%1» не знайдено: з нього не імпортовано жодного гравця.</translation>
    </message>
    <message>
        <source>Importing players</source>
        <translation>Імпорт гравців</translation>
    </message>
    <message>
        <source>Eff: 90%</source>
        <extracomment>Status bar before the first second of play: efficiency in percent.</extracomment>
        <translation>ККД: 90%</translation>
    </message>
    <message>
        <source>ETA: 999</source>
        <extracomment>Status bar before the first second of play: estimated seconds left.</extracomment>
        <translation>Прогноз: 999</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Гра</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Нова гра</translation>
    </message>
    <message>
        <source>&amp;Replay this board</source>
        <translation>Повторити &amp;це поле</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>Па&amp;уза</translation>
    </message>
    <message>
        <source>Change &amp;player...</source>
        <translation>Змінити &amp;гравця...</translation>
    </message>
    <message>
        <source>&amp;Open WAD...</source>
        <translation>Від&amp;крити WAD...</translation>
    </message>
    <message>
        <source>Clo&amp;se WAD</source>
        <translation>&amp;Закрити WAD</translation>
    </message>
    <message>
        <source>&amp;Dump DEBUG file</source>
        <translation>Записати &amp;файл DEBUG</translation>
    </message>
    <message>
        <source>&amp;Load DEBUG file</source>
        <translation>Заван&amp;тажити файл DEBUG</translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>&amp;Початківець</translation>
    </message>
    <message>
        <source>&amp;Intermediate</source>
        <translation>&amp;Середній</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Експерт</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>&amp;Власний...</translation>
    </message>
    <message>
        <source>&amp;Marks (?)</source>
        <translation>&amp;Мітки (?)</translation>
    </message>
    <message>
        <source>Best &amp;Times...</source>
        <translation>&amp;Рекорди...</translation>
    </message>
    <message>
        <source>St&amp;atistics...</source>
        <translation>Ст&amp;атистика...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Ви&amp;хід</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметри</translation>
    </message>
    <message>
        <source>&amp;Skins...</source>
        <translation>&amp;Оформлення...</translation>
    </message>
    <message>
        <source>Soun&amp;d...</source>
        <translation>&amp;Звук...</translation>
    </message>
    <message>
        <source>System &amp;tray...</source>
        <translation>Системний &amp;лоток...</translation>
    </message>
    <message>
        <source>Double&amp;click for new game</source>
        <translation>Нова гра &amp;подвійним клацанням</translation>
    </message>
    <message>
        <source>&amp;Always on top</source>
        <translation>Завжди з&amp;верху</translation>
    </message>
    <message>
        <source>Center &amp;window</source>
        <translation>Вікно по &amp;центру</translation>
    </message>
    <message>
        <source>Show status &amp;bar</source>
        <translation>Показувати рядок &amp;стану</translation>
    </message>
    <message>
        <source>&amp;Open 5% on start</source>
        <translation>Відкривати 5% на по&amp;чатку</translation>
    </message>
    <message>
        <source>E&amp;rror correction</source>
        <translation>&amp;Корекція помилок</translation>
    </message>
    <message>
        <source>Sa&amp;ve if not solveable</source>
        <translation>&amp;Рятувати в нерозв&apos;язних позиціях</translation>
    </message>
    <message>
        <source>&amp;No guessing</source>
        <translation>&amp;Без вгадування</translation>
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
        <translation>&amp;Збільшити</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>З&amp;меншити</translation>
    </message>
    <message>
        <source>&amp;Export players data...</source>
        <translation>&amp;Експорт даних гравців...</translation>
    </message>
    <message>
        <source>&amp;Import players data...</source>
        <translation>&amp;Імпорт даних гравців...</translation>
    </message>
    <message>
        <source>Configure mouse...</source>
        <translation>Налаштувати мишу...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Зміст довідки</translation>
    </message>
    <message>
        <source>&amp;About Kestrove</source>
        <translation>&amp;Про Kestrove</translation>
    </message>
    <message>
        <source>%1 - Kestrove</source>
        <extracomment>The main window&apos;s caption while a player plays; %1: the player&apos;s name.</extracomment>
        <translation>%1 - Kestrove</translation>
    </message>
    <message>
        <source>The help text &quot;%1&quot; was not found in the current folder nor in the game&apos;s folders (%2).</source>
        <extracomment>%1: the help file&apos;s name; %2: the folders searched, comma-separated.</extracomment>
        <translation>Текст довідки «%1» не знайдено ні в поточній теці, ні в теках гри (%2).</translation>
    </message>
    <message>
        <source>The help text &quot;%1&quot; could not be read.</source>
        <translation>Не вдалося прочитати текст довідки «%1».</translation>
    </message>
    <message>
        <source>No mouse settings program was found. Install the settings of your desktop (for example gnome-control-center, xfce4-mouse-settings or lxinput) to set the pointer here.</source>
        <translation>Програму налаштування миші не знайдено. Установіть налаштування вашої стільниці (наприклад, gnome-control-center, xfce4-mouse-settings або lxinput), щоб налаштовувати вказівник звідси.</translation>
    </message>
    <message>
        <source>The mouse settings program &quot;%1&quot; could not be started.</source>
        <translation>Не вдалося запустити програму налаштування миші «%1».</translation>
    </message>
    <message>
        <source>Invalid %1 bitmap, defaults loaded.</source>
        <extracomment>%1: the skin file&apos;s name, e.g. TILES.BMP.</extracomment>
        <translation>Зображення %1 пошкоджене, завантажено типові.</translation>
    </message>
    <message>
        <source>Open WAD file</source>
        <translation>Відкрити файл WAD</translation>
    </message>
    <message>
        <source>WAD files</source>
        <translation>Файли WAD</translation>
    </message>
</context>
<context>
    <name>TfrmScore</name>
    <message>
        <source>%1 seconds</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>Average : %1 seconds</source>
        <translation>Середній час: %1 с</translation>
    </message>
    <message>
        <source>Hi Scores</source>
        <translation>Рекорди</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Початківець</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Середній</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Експерт</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Ім&apos;я:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Гаразд</translation>
    </message>
</context>
<context>
    <name>TfrmSelect</name>
    <message>
        <source>Select player</source>
        <translation>Вибір гравця</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Гаразд</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Are you sure you want to delete player %1</source>
        <extracomment>%1: the player&apos;s name; the sentence has no full stop.</extracomment>
        <translation>Ви справді хочете видалити гравця %1</translation>
    </message>
</context>
<context>
    <name>TfrmSkins</name>
    <message>
        <source>Skins</source>
        <translation>Оформлення</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>TfrmSound</name>
    <message>
        <source>Start game</source>
        <translation>Початок гри</translation>
    </message>
    <message>
        <source>No way</source>
        <translation>Відмова</translation>
    </message>
    <message>
        <source>Set mine</source>
        <translation>Прапорець</translation>
    </message>
    <message>
        <source>Single click</source>
        <translation>Одна клітинка</translation>
    </message>
    <message>
        <source>Double click</source>
        <translation>Область</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>Загибель</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>Рекорд</translation>
    </message>
    <message>
        <source>Victory</source>
        <translation>Перемога</translation>
    </message>
    <message>
        <source>Enable sounds</source>
        <translation>Увімкнути звуки</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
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
        <translation>Зіграно ігор: %1
</translation>
    </message>
    <message>
        <source>Won: %1    Lost: %2
</source>
        <translation>Виграно: %1    Програно: %2
</translation>
    </message>
    <message>
        <source>Win rate: %1 %
</source>
        <extracomment>%1: the share of games won, in percent, with one decimal.</extracomment>
        <translation>Відсоток перемог: %1 %
</translation>
    </message>
    <message>
        <source>Current winning streak: %1    Longest: %2
</source>
        <translation>Поточна серія перемог: %1    Найдовша: %2
</translation>
    </message>
    <message>
        <source>Best time: %1 seconds    Average: %2 seconds</source>
        <translation>Найкращий час: %1 с    Середній: %2 с</translation>
    </message>
    <message>
        <source>Best time: none    Average: none</source>
        <translation>Найкращий час: немає    Середній: немає</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Column headers of the list of won games.</extracomment>
        <translation>Гра</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Час</translation>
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
        <translation>3BV/с</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Скинути</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Гаразд</translation>
    </message>
    <message>
        <source>Reset the statistics of %1 for &quot;%2&quot;?</source>
        <extracomment>%1: the player&apos;s name; %2: the tab&apos;s name (Beginner, ..., WAD).</extracomment>
        <translation>Скинути статистику гравця %1 для «%2»?</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Початківець</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Середній</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Експерт</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Власний</translation>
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
        <translation>Виконувані файли (*.exe, *.dll)</translation>
    </message>
    <message>
        <source>Icon files (*.ico)</source>
        <translation>Файли значків (*.ico)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Усі файли (*.*)</translation>
    </message>
    <message>
        <source>System tray options</source>
        <translation>Параметри системного лотка</translation>
    </message>
    <message>
        <source>Tray icon</source>
        <translation>Значок у лотку</translation>
    </message>
    <message>
        <source>Use default icon</source>
        <translation>Типовий значок</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Огляд</translation>
    </message>
    <message>
        <source>Display status text</source>
        <translation>Показувати стан</translation>
    </message>
    <message>
        <source>Right click closes Kestrove</source>
        <translation>Права кнопка закриває Kestrove</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>(no icon: the game&apos;s own is used)</source>
        <translation>(значка немає: використано значок гри)</translation>
    </message>
</context>
<context>
    <name>WAD</name>
    <message>
        <source>Cannot open %1: %2</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: why.</extracomment>
        <translation>Не вдалося відкрити %1: %2</translation>
    </message>
    <message>
        <source>Invalid WAD signature in %1</source>
        <translation>Неправильний підпис WAD у %1</translation>
    </message>
    <message>
        <source>Cannot read %1 at offset %2: the file ends early or cannot be read</source>
        <translation>Не вдалося прочитати %1 на зміщенні %2: файл закінчується зарано або не читається</translation>
    </message>
    <message>
        <source>The directory of %1 (%2 entries at offset %3) lies beyond the end of the file (%4 bytes)</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: a count; %3: an offset; %4: the file&apos;s size.</extracomment>
        <translation>Каталог %1 (%2 записів на зміщенні %3) лежить за кінцем файлу (%4 байтів)</translation>
    </message>
    <message>
        <source>Lump %1 of %2 has a negative size (%3)</source>
        <translation>Ресурс %1 у %2 має від&apos;ємний розмір (%3)</translation>
    </message>
    <message>
        <source>Lump %1 of %2 claims %3 bytes, more than the whole file holds (%4)</source>
        <translation>Ресурс %1 у %2 заявляє %3 байтів, більше, ніж містить увесь файл (%4)</translation>
    </message>
    <message>
        <source>Lump %1 of %2 holds %3 bytes, more than a map can use (%4)</source>
        <translation>Ресурс %1 у %2 містить %3 байтів, більше, ніж може використати карта (%4)</translation>
    </message>
    <message>
        <source>Lump %1 of %2 (%3 bytes at offset %4) lies beyond the end of the file (%5 bytes)</source>
        <translation>Ресурс %1 у %2 (%3 байтів на зміщенні %4) лежить за кінцем файлу (%5 байтів)</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>Where a map lies: %1 the map&apos;s name (MAP01, E1M1), %2 the file&apos;s name, quoted.</extracomment>
        <translation>%1 з %2</translation>
    </message>
    <message>
        <source>The THINGS lump of %1 holds no complete thing (%2 bytes)</source>
        <extracomment>%1: where, e.g. MAP01 in &quot;x.wad&quot;; %2: a number of bytes.</extracomment>
        <translation>Ресурс THINGS карти %1 не містить жодного повного об&apos;єкта (%2 байтів)</translation>
    </message>
    <message>
        <source>The VERTEXES lump of %1 holds no complete vertex (%2 bytes)</source>
        <translation>Ресурс VERTEXES карти %1 не містить жодної повної вершини (%2 байтів)</translation>
    </message>
    <message>
        <source>The vertices of %1 all lie on one line (%2 wide, %3 high)</source>
        <translation>Усі вершини карти %1 лежать на одній прямій (ширина %2, висота %3)</translation>
    </message>
    <message>
        <source>The BLOCKMAP lump of %1 is too short for its header (%2 bytes)</source>
        <translation>Ресурс BLOCKMAP карти %1 закороткий для свого заголовка (%2 байтів)</translation>
    </message>
    <message>
        <source>The BLOCKMAP of %1 has no blocks (%2 columns by %3 rows)</source>
        <translation>BLOCKMAP карти %1 не має блоків (%2 стовпців на %3 рядків)</translation>
    </message>
    <message>
        <source>The BLOCKMAP of %1 is cut short: %2 blocks need %3 bytes of header and offsets, the lump holds %4</source>
        <translation>BLOCKMAP карти %1 обрізаний: %2 блокам потрібно %3 байтів заголовка й зміщень, а ресурс містить %4</translation>
    </message>
    <message>
        <source>The BLOCKMAP of %1 points block %2 outside the lump (word %3 of %4)</source>
        <translation>BLOCKMAP карти %1 вказує блок %2 поза ресурсом (слово %3 з %4)</translation>
    </message>
</context>
</TS>
