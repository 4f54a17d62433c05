<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>FileIO</name>
    <message>
        <source>%1 is a folder, not a regular file</source>
        <translation>%1 是文件夹，不是普通文件</translation>
    </message>
    <message>
        <source>%1 is a named pipe, not a regular file</source>
        <translation>%1 是命名管道，不是普通文件</translation>
    </message>
    <message>
        <source>%1 is a socket, not a regular file</source>
        <translation>%1 是套接字，不是普通文件</translation>
    </message>
    <message>
        <source>%1 is a device, not a regular file</source>
        <translation>%1 是设备，不是普通文件</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <extracomment>A clause of a longer message; %1: a file&apos;s name, quoted.</extracomment>
        <translation>%1 不存在</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>A clause of a longer message; %1: a file&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes</source>
        <extracomment>A clause of a longer message; %1: a file&apos;s name, quoted; %2: a number of bytes.</extracomment>
        <translation>%1 大于 %2 字节</translation>
    </message>
    <message>
        <source>%1 ended after %2 of its %3 bytes</source>
        <translation>%1 在其 %3 字节中的第 %2 字节处中断</translation>
    </message>
    <message>
        <source>%1 ends at byte %2, before the %3 bytes at offset %4</source>
        <extracomment>%1: a file&apos;s name, quoted; %2, %4: byte offsets; %3: a number of bytes.</extracomment>
        <translation>%1 在第 %2 字节处结束，早于偏移量 %4 处的 %3 字节</translation>
    </message>
    <message>
        <source>its links lead in a circle or through too many</source>
        <extracomment>Why a file could not be saved, a clause: &quot;it&quot; is the file.</extracomment>
        <translation>其链接形成循环或层数过多</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>it is write-protected</source>
        <translation>它受写保护</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>文件夹 %1 不存在</translation>
    </message>
    <message>
        <source>no free name for a temporary file</source>
        <translation>没有可用于临时文件的名称</translation>
    </message>
    <message>
        <source>The file %1 was saved, but it could not keep its group &quot;%2&quot;; it now belongs to group &quot;%3&quot;.</source>
        <extracomment>%1: the file&apos;s name, quoted; %2, %3: the names of user groups.</extracomment>
        <translation>文件 %1 已保存，但无法保留其所属组“%2”；它现在属于组“%3”。</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>The file &quot;%1&quot; is larger than 16 MiB; it is not read as an INI file.</source>
        <extracomment>%1: the file&apos;s name.</extracomment>
        <translation>文件“%1”大于 16 MiB，不会作为 INI 文件读取。</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is not a regular file.</source>
        <translation>无法读取“%1”：它不是普通文件。</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;: %2.</source>
        <extracomment>%1: the file&apos;s name; %2: the system&apos;s reason.</extracomment>
        <translation>无法读取文件“%1”：%2。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has a line longer than 64 KiB (line %2); it is not read as an INI file.</source>
        <extracomment>%1: the file&apos;s name; %2: a line number.</extracomment>
        <translation>文件“%1”中有一行超过 64 KiB（第 %2 行），不会作为 INI 文件读取。</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <extracomment>%1: the file&apos;s name; followed by the reason in a message of its own.</extracomment>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>the section name &quot;%1&quot; cannot stand in the file</source>
        <translation>节名“%1”无法写入文件</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; cannot stand in the file</source>
        <translation>键“%1”无法写入文件</translation>
    </message>
    <message>
        <source>the value of &quot;%1&quot; holds a line break</source>
        <translation>“%1”的值包含换行符</translation>
    </message>
    <message>
        <source>the value of &quot;%1&quot; is longer than a line may be</source>
        <translation>“%1”的值超过了一行允许的长度</translation>
    </message>
    <message>
        <source>the file would be larger than 16 MiB</source>
        <translation>文件将超过 16 MiB</translation>
    </message>
</context>
<context>
    <name>PlayersIni</name>
    <message>
        <source>The file &quot;%1&quot; numbers more than %2 players; nothing was imported.</source>
        <extracomment>%1: the file&apos;s name; %2: the most players an import takes.</extracomment>
        <translation>文件“%1”中的玩家超过 %2 位；未导入任何内容。</translation>
    </message>
</context>
<context>
    <name>RecordPicture</name>
    <message>
        <source>The picture is too large for a BMP file.</source>
        <translation>图片对于 BMP 文件来说太大。</translation>
    </message>
    <message>
        <source>The record picture could not be written to &quot;%1&quot;: %2</source>
        <extracomment>%1: the picture&apos;s file name; %2: why, a clause.</extracomment>
        <translation>无法将记录图片写入“%1”：%2</translation>
    </message>
</context>
<context>
    <name>RegText</name>
    <message>
        <source>the file is larger than 16 MiB</source>
        <translation>文件大于 16 MiB</translation>
    </message>
    <message>
        <source>a key name is empty</source>
        <translation>键名为空</translation>
    </message>
    <message>
        <source>the file does not begin with &quot;REGEDIT4&quot;</source>
        <translation>文件不是以“REGEDIT4”开头</translation>
    </message>
    <message>
        <source>a line is neither a key header nor a value</source>
        <translation>某行既不是键标题也不是值</translation>
    </message>
    <message>
        <source>a line is longer than 256 KiB</source>
        <translation>某行超过 256 KiB</translation>
    </message>
    <message>
        <source>a line holds a NUL byte</source>
        <translation>某行包含 NUL 字节</translation>
    </message>
    <message>
        <source>a line is not valid UTF-8</source>
        <translation>某行不是有效的 UTF-8</translation>
    </message>
    <message>
        <source>a key header does not end with &quot;]&quot;</source>
        <translation>键标题不是以“]”结尾</translation>
    </message>
    <message>
        <source>key deletions (&quot;[-...]&quot;) are not supported</source>
        <translation>不支持删除键（“[-...]”）</translation>
    </message>
    <message>
        <source>a key lies outside HKEY_CURRENT_USER</source>
        <translation>有键位于 HKEY_CURRENT_USER 之外</translation>
    </message>
    <message>
        <source>keys are nested deeper than 32 levels</source>
        <translation>键的嵌套超过 32 层</translation>
    </message>
    <message>
        <source>&quot;=&quot; is missing after a value name</source>
        <translation>值名称后缺少“=”</translation>
    </message>
    <message>
        <source>a value comes before the first key header</source>
        <translation>某个值出现在第一个键标题之前</translation>
    </message>
    <message>
        <source>unexpected text after a string value</source>
        <translation>字符串值之后有意外的文本</translation>
    </message>
    <message>
        <source>a dword value needs exactly 8 hex digits</source>
        <translation>dword 值需要恰好 8 位十六进制数字</translation>
    </message>
    <message>
        <source>a hex(n): value has a bad type number</source>
        <translation>hex(n): 值的类型编号错误</translation>
    </message>
    <message>
        <source>value deletions (&quot;=-&quot;) are not supported</source>
        <translation>不支持删除值（“=-”）</translation>
    </message>
    <message>
        <source>a value is neither a string, a dword nor hex data</source>
        <translation>某个值既不是字符串、dword，也不是十六进制数据</translation>
    </message>
    <message>
        <source>a value&apos;s data is larger than 64 KiB</source>
        <translation>值的数据超过 64 KiB</translation>
    </message>
    <message>
        <source>a string holds an escape other than \\ or \&quot;</source>
        <translation>字符串包含 \\ 或 \&quot; 以外的转义</translation>
    </message>
    <message>
        <source>a string is not closed</source>
        <translation>字符串未闭合</translation>
    </message>
    <message>
        <source>the file ends inside a continued hex value</source>
        <translation>文件在一个续行的十六进制值中间结束</translation>
    </message>
    <message>
        <source>a continued hex value is longer than 256 KiB</source>
        <translation>续行的十六进制值超过 256 KiB</translation>
    </message>
    <message>
        <source>a hex value holds a bad byte</source>
        <translation>十六进制值包含错误的字节</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1: a line number of the registry file; %2: what is wrong with it.</extracomment>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>a name is longer than 1024 bytes</source>
        <translation>名称超过 1024 字节</translation>
    </message>
    <message>
        <source>a name is not valid UTF-8</source>
        <translation>名称不是有效的 UTF-8</translation>
    </message>
    <message>
        <source>a name holds a control character</source>
        <translation>名称包含控制字符</translation>
    </message>
    <message>
        <source>a key name holds a backslash</source>
        <translation>键名包含反斜杠</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>Changes cannot be saved.</source>
        <translation>无法保存更改。</translation>
    </message>
    <message>
        <source>The folder %1 of the registry file cannot be written: %2.</source>
        <extracomment>%1: a folder&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>无法写入注册表文件所在的文件夹 %1：%2。</translation>
    </message>
    <message>
        <source>The registry file %1 is not a regular file.</source>
        <translation>注册表文件 %1 不是普通文件。</translation>
    </message>
    <message>
        <source>Cannot read the registry file: %1.</source>
        <extracomment>%1: why, a clause naming the file.</extracomment>
        <translation>无法读取注册表文件：%1。</translation>
    </message>
    <message>
        <source>The registry file %1 is a link that leads in a circle or through too many links.</source>
        <translation>注册表文件 %1 是一个形成循环或经过过多链接的链接。</translation>
    </message>
    <message>
        <source>The registry file %1 is write-protected.</source>
        <translation>注册表文件 %1 受写保护。</translation>
    </message>
    <message>
        <source>The registry file %1 cannot be written: %2.</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>无法写入注册表文件 %1：%2。</translation>
    </message>
    <message>
        <source>The registry file %1 cannot be reached: %2.</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>无法访问注册表文件 %1：%2。</translation>
    </message>
    <message>
        <source>Cannot write the registry file %1, a link to %2,: %3.</source>
        <extracomment>%1: the link&apos;s name, %2: the file it leads to, both quoted; %3: the reason.</extracomment>
        <translation>无法写入注册表文件 %1（指向 %2 的链接）：%3。</translation>
    </message>
    <message>
        <source>Cannot write the registry file %1: %2.</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: the reason.</extracomment>
        <translation>无法写入注册表文件 %1：%2。</translation>
    </message>
    <message>
        <source>Cannot move aside the damaged registry file &quot;%1&quot;: %2.</source>
        <translation>无法将损坏的注册表文件“%1”移到一旁：%2。</translation>
    </message>
    <message>
        <source>Cannot find a free name to keep the damaged registry file &quot;%1&quot;.</source>
        <translation>找不到可用的名称来保留损坏的注册表文件“%1”。</translation>
    </message>
    <message>
        <source>Cannot create the lock file &quot;%1&quot;: %2.</source>
        <translation>无法创建锁文件“%1”：%2。</translation>
    </message>
    <message>
        <source>The registry file &quot;%1&quot; stays locked by another running copy of the game.</source>
        <translation>注册表文件“%1”仍被另一个正在运行的游戏副本锁定。</translation>
    </message>
    <message>
        <source>Cannot lock &quot;%1&quot;: %2.</source>
        <translation>无法锁定“%1”：%2。</translation>
    </message>
    <message>
        <source>type %1</source>
        <extracomment>A registry value&apos;s type given by its number, as in &quot;it is type 7, not REG_DWORD&quot;.</extracomment>
        <translation>类型 %1</translation>
    </message>
    <message>
        <source>Cannot create the key %1: %2.</source>
        <extracomment>%1: the key&apos;s name, quoted; %2: what is wrong with it.</extracomment>
        <translation>无法创建键 %1：%2。</translation>
    </message>
    <message>
        <source>a new, empty registry is used</source>
        <extracomment>The end of &quot;It was left as it is and ...&quot; or &quot;It was kept as &lt;file&gt; and ...&quot;.</extracomment>
        <translation>改用一个新的空注册表</translation>
    </message>
    <message>
        <source>Cannot find the home folder, where the registry file is kept.</source>
        <translation>找不到存放注册表文件的主文件夹。</translation>
    </message>
    <message>
        <source>The registry in memory is damaged (%1).</source>
        <extracomment>%1: what is wrong with it.</extracomment>
        <translation>内存中的注册表已损坏（%1）。</translation>
    </message>
    <message>
        <source>The registry file %1 is damaged (%2).</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: what is wrong with it.</extracomment>
        <translation>注册表文件 %1 已损坏（%2）。</translation>
    </message>
    <message>
        <source>It was left as it is and %1.</source>
        <extracomment>%1: what the game does instead, e.g. &quot;a new, empty registry is used&quot;.</extracomment>
        <translation>该文件保持原样，并%1。</translation>
    </message>
    <message>
        <source>It was kept as %1 and %2.</source>
        <extracomment>%1: the name of the file kept aside, quoted; %2: what the game does instead.</extracomment>
        <translation>该文件已另存为 %1，并%2。</translation>
    </message>
    <message>
        <source>Cannot create the folder %1 for the registry file: %2.</source>
        <extracomment>%1: the folder&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>无法为注册表文件创建文件夹 %1：%2。</translation>
    </message>
    <message>
        <source>The registry would grow beyond 16 MiB; the last changes were not written.</source>
        <translation>注册表将超过 16 MiB；最近的更改未写入。</translation>
    </message>
    <message>
        <source>replaced by the registry in memory</source>
        <extracomment>The end of &quot;It was left as it is and ...&quot; or &quot;It was kept as &lt;file&gt; and ...&quot;.</extracomment>
        <translation>已由内存中的注册表替换</translation>
    </message>
    <message>
        <source>keys nest at most 32 levels deep</source>
        <translation>键最多嵌套 32 层</translation>
    </message>
    <message>
        <source>HKEY_CURRENT_USER itself cannot be deleted.</source>
        <translation>无法删除 HKEY_CURRENT_USER 本身。</translation>
    </message>
    <message>
        <source>Cannot delete the key %1: it has subkeys, which go first.</source>
        <extracomment>%1: the key&apos;s name, quoted.</extracomment>
        <translation>无法删除键 %1：它有子键，需要先删除子键。</translation>
    </message>
    <message>
        <source>Cannot read the value %1 of the key %2: %3.</source>
        <extracomment>%1: the value&apos;s name, %2: the key&apos;s name, both quoted; %3: what is wrong.</extracomment>
        <translation>无法读取键 %2 的值 %1：%3。</translation>
    </message>
    <message>
        <source>Cannot write the value %1 of the key %2: %3.</source>
        <extracomment>%1: the value&apos;s name, %2: the key&apos;s name, both quoted; %3: what is wrong.</extracomment>
        <translation>无法写入键 %2 的值 %1：%3。</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>它不存在</translation>
    </message>
    <message>
        <source>it is %1, not a string</source>
        <extracomment>%1: the value&apos;s type, e.g. REG_DWORD.</extracomment>
        <translation>它是 %1，而不是字符串</translation>
    </message>
    <message>
        <source>it is %1, not REG_DWORD</source>
        <translation>它是 %1，而不是 REG_DWORD</translation>
    </message>
    <message>
        <source>a REG_DWORD of %1 bytes</source>
        <translation>长度为 %1 字节的 REG_DWORD</translation>
    </message>
    <message>
        <source>it is %1, not REG_BINARY</source>
        <translation>它是 %1，而不是 REG_BINARY</translation>
    </message>
    <message>
        <source>it holds %1 bytes, more than %2</source>
        <translation>它有 %1 字节，超过 %2</translation>
    </message>
    <message>
        <source>it holds %1 bytes, not the 8 of a number</source>
        <translation>它有 %1 字节，而不是数字的 8 字节</translation>
    </message>
    <message>
        <source>the data are larger than 64 KiB</source>
        <translation>数据超过 64 KiB</translation>
    </message>
    <message>
        <source>the key no longer exists</source>
        <translation>该键已不存在</translation>
    </message>
</context>
<context>
    <name>TAnalysis</name>
    <message>
        <source>NOT SAVED - The field is actually solved [%1, %2]</source>
        <extracomment>Loss report; %1, %2: column and row of a cell that could be opened safely.</extracomment>
        <translation>未挽救 - 该局面其实可解 [%1, %2]</translation>
    </message>
    <message>
        <source>NOT SAVED - You could solve indirectly [%1, %2]</source>
        <extracomment>Loss report; %1, %2: column and row of a cell that could be opened safely.</extracomment>
        <translation>未挽救 - 本可通过间接推理解开 [%1, %2]</translation>
    </message>
    <message>
        <source>NOT SAVED - You could solve using the number of mines left</source>
        <translation>未挽救 - 本可利用剩余地雷数解开</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>发生了意外错误。</translation>
    </message>
</context>
<context>
    <name>TGame</name>
    <message>
        <source>Paused</source>
        <extracomment>Status bar, short: the game is paused.</extracomment>
        <translation>暂停</translation>
    </message>
    <message>
        <source>H:%1</source>
        <extracomment>Status bar, short: the best (&quot;high score&quot;) time in seconds of this level.</extracomment>
        <translation>最:%1</translation>
    </message>
    <message>
        <source>L:%1</source>
        <extracomment>Status bar, short: the last game&apos;s time in seconds.</extracomment>
        <translation>上:%1</translation>
    </message>
    <message>
        <source>Replay</source>
        <extracomment>Status bar, short: this game replays the last board (not ranked).</extracomment>
        <translation>重玩</translation>
    </message>
    <message>
        <source>Guess?</source>
        <extracomment>Status bar, short: this board may need a guess.</extracomment>
        <translation>需猜?</translation>
    </message>
    <message>
        <source>Eff: %1% (%2)</source>
        <extracomment>Status bar: this game&apos;s efficiency in percent (%1) and the last game&apos;s (%2).</extracomment>
        <translation>效率:%1% (%2)</translation>
    </message>
    <message>
        <source>ETA: %1 (%2)</source>
        <extracomment>Status bar: estimated seconds to finish (%1, three digits) and the last estimate (%2).</extracomment>
        <translation>预计: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 - Time :%2 Mines: %3 Eff: %4 ETA: %5</source>
        <extracomment>The tray icon&apos;s tooltip: %1 the player&apos;s name, %2 seconds played, %3 mines left, %4 efficiency in percent, %5 estimated seconds to finish.</extracomment>
        <translation>%1 - 时间: %2 地雷: %3 效率: %4 预计: %5</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <extracomment>%1: the file&apos;s name (DEBUG.BIN); %2: why, a clause.</extracomment>
        <translation>无法写入“%1”：%2</translation>
    </message>
</context>
<context>
    <name>TMainAccessible</name>
    <message>
        <source>Field</source>
        <translation>雷区</translation>
    </message>
    <message>
        <source>Mines left</source>
        <translation>剩余地雷</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>计数器</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>未翻开</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>旗子</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>问号</translation>
    </message>
    <message>
        <source>exploded mine</source>
        <translation>爆炸的地雷</translation>
    </message>
    <message>
        <source>wrong flag</source>
        <translation>错误的旗子</translation>
    </message>
    <message>
        <source>mine</source>
        <translation>地雷</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空白</translation>
    </message>
    <message>
        <source>New game (game lost)</source>
        <translation>新游戏（已失败）</translation>
    </message>
    <message>
        <source>New game (game won)</source>
        <translation>新游戏（已获胜）</translation>
    </message>
</context>
<context>
    <name>TPlayerList</name>
    <message>
        <source>You can play on, but players, settings and best times cannot be saved.</source>
        <translation>可以继续游戏，但无法保存玩家、设置和最佳时间。</translation>
    </message>
    <message>
        <source>There is no player named &quot;%1&quot; to delete.</source>
        <translation>没有名为“%1”的玩家可删除。</translation>
    </message>
    <message>
        <source>The changes of this run were not saved.</source>
        <translation>本次运行的更改未保存。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the player in use and cannot be deleted. Choose another player first, then delete this one.</source>
        <extracomment>%1: a player&apos;s name.</extracomment>
        <translation>“%1”是当前使用的玩家，无法删除。请先选择其他玩家，再删除此玩家。</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; differs from the player &quot;%2&quot; only in letter case, and the two cannot be stored apart. Choose &quot;%2&quot; or another name.</source>
        <extracomment>%1: the name typed; %2: the stored player&apos;s name, which differs only in letter case.</extracomment>
        <translation>名称“%1”与玩家“%2”仅有大小写不同，两者无法分开保存。请选择“%2”或其他名称。</translation>
    </message>
</context>
<context>
    <name>TProgressWindow</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>%1 of %2 players</source>
        <translation>%1 / %2 位玩家</translation>
    </message>
</context>
<context>
    <name>TStatisticsChart</name>
    <message>
        <source>No game won yet</source>
        <translation>尚无胜局</translation>
    </message>
    <message>
        <source>Won games, oldest first</source>
        <translation>胜局（最早的在前）</translation>
    </message>
    <message>
        <source>● Time (seconds)</source>
        <translation>● 时间（秒）</translation>
    </message>
    <message>
        <source>3BV/s ■</source>
        <translation>3BV/秒 ■</translation>
    </message>
    <message>
        <source>Best %1 s</source>
        <translation>最佳 %1 秒</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>Kestrove 2000, version 1.0</source>
        <translation>Kestrove 2000，版本 1.0</translation>
    </message>
    <message>
        <source>Written by the Kestrove 2000 team</source>
        <translation>由 Kestrove 2000 团队编写</translation>
    </message>
    <message>
        <source>Copyright (c) 2000, licence GPL 3 or later</source>
        <translation>Copyright (c) 2000，许可证 GPL 3 或更高版本</translation>
    </message>
    <message>
        <source>Clear the field without setting off a mine:</source>
        <translation>清空雷区，不要引爆任何地雷：</translation>
    </message>
    <message>
        <source>think before you click, and when no safe move</source>
        <translation>点击之前先思考；当没有安全走法</translation>
    </message>
    <message>
        <source>is left, the game may save you. Good luck!</source>
        <translation>时，游戏也许会救你。祝你好运！</translation>
    </message>
    <message>
        <source>Thanks to:</source>
        <translation>鸣谢：</translation>
    </message>
    <message>
        <source>the old puzzle of hidden mines, for the rules;</source>
        <translation>隐藏地雷的古老谜题，为我们提供了规则；</translation>
    </message>
    <message>
        <source>our own pixel art and synthesized sounds;</source>
        <translation>我们自制的像素画和合成音效；</translation>
    </message>
    <message>
        <source>Qt, SDL and the X Window System.</source>
        <translation>Qt、SDL 和 X Window System。</translation>
    </message>
    <message>
        <source>About Kestrove 2000</source>
        <translation>关于 Kestrove 2000</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>TfrmCustom</name>
    <message>
        <source>Custom Field</source>
        <translation>自定义雷区</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>高度(&amp;H):</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>宽度(&amp;W):</translation>
    </message>
    <message>
        <source>&amp;Mines:</source>
        <translation>地雷(&amp;M):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Reset to begginer</source>
        <translation>重置为初级</translation>
    </message>
    <message>
        <source>Reset to intermediate</source>
        <translation>重置为中级</translation>
    </message>
    <message>
        <source>Reset to expert</source>
        <translation>重置为高级</translation>
    </message>
    <message>
        <source>Field is too big for the current screen resolution.</source>
        <translation>雷区对于当前屏幕分辨率来说太大。</translation>
    </message>
</context>
<context>
    <name>TfrmHelp</name>
    <message>
        <source>Kestrove Help</source>
        <translation>Kestrove 帮助</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>查找(&amp;F):</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>未找到</translation>
    </message>
</context>
<context>
    <name>TfrmMAP</name>
    <message>
        <source>Select MAP</source>
        <translation>选择地图</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Congratulations!<byte value="xd"/>
You have a hi score no. %1</source>
        <extracomment>%1: the place (1 to 10) in the level&apos;s best times.</extracomment>
        <translation>恭喜！<byte value="xd"/>
你的成绩进入最佳时间第 %1 名</translation>
    </message>
    <message>
        <source>INI files</source>
        <translation>INI 文件</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>所有文件</translation>
    </message>
    <message>
        <source>Exporting players</source>
        <translation>正在导出玩家</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was not found: no players were imported from it.</source>
        <extracomment>%1: the file&apos;s full path.</extracomment>
        <translation>找不到文件“%1”：未从中导入任何玩家。</translation>
    </message>
    <message>
        <source>Importing players</source>
        <translation>正在导入玩家</translation>
    </message>
    <message>
        <source>Eff: 90%</source>
        <extracomment>Status bar before the first second of play: efficiency in percent.</extracomment>
        <translation>效率:90%</translation>
    </message>
    <message>
        <source>ETA: 999</source>
        <extracomment>Status bar before the first second of play: estimated seconds left.</extracomment>
        <translation>预计: 999</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>游戏(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新游戏(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Replay this board</source>
        <translation>重玩本局(&amp;R)</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>暂停(&amp;U)</translation>
    </message>
    <message>
        <source>Change &amp;player...</source>
        <translation>更换玩家(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Open WAD...</source>
        <translation>打开 WAD(&amp;O)...</translation>
    </message>
    <message>
        <source>Clo&amp;se WAD</source>
        <translation>关闭 WAD(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Dump DEBUG file</source>
        <translation>导出 DEBUG 文件(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Load DEBUG file</source>
        <translation>载入 DEBUG 文件(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>初级(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Intermediate</source>
        <translation>中级(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>高级(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>自定义(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Marks (?)</source>
        <translation>问号标记(&amp;M)</translation>
    </message>
    <message>
        <source>Best &amp;Times...</source>
        <translation>最佳时间(&amp;T)...</translation>
    </message>
    <message>
        <source>St&amp;atistics...</source>
        <translation>统计(&amp;A)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Skins...</source>
        <translation>皮肤(&amp;S)...</translation>
    </message>
    <message>
        <source>Soun&amp;d...</source>
        <translation>声音(&amp;D)...</translation>
    </message>
    <message>
        <source>System &amp;tray...</source>
        <translation>系统托盘(&amp;T)...</translation>
    </message>
    <message>
        <source>Double&amp;click for new game</source>
        <translation>双击开始新游戏(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Always on top</source>
        <translation>窗口置顶(&amp;A)</translation>
    </message>
    <message>
        <source>Center &amp;window</source>
        <translation>窗口居中(&amp;W)</translation>
    </message>
    <message>
        <source>Show status &amp;bar</source>
        <translation>显示状态栏(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Open 5% on start</source>
        <translation>开局打开 5%(&amp;O)</translation>
    </message>
    <message>
        <source>E&amp;rror correction</source>
        <translation>误操作纠正(&amp;R)</translation>
    </message>
    <message>
        <source>Sa&amp;ve if not solveable</source>
        <translation>无解时挽救(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;No guessing</source>
        <translation>无需猜测(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>缩放(&amp;Z)</translation>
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
        <translation>放大(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>缩小(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Export players data...</source>
        <translation>导出玩家数据(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Import players data...</source>
        <translation>导入玩家数据(&amp;I)...</translation>
    </message>
    <message>
        <source>Configure mouse...</source>
        <translation>配置鼠标...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>帮助主题(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About Kestrove</source>
        <translation>关于 Kestrove(&amp;A)</translation>
    </message>
    <message>
        <source>%1 - Kestrove</source>
        <extracomment>The main window&apos;s caption while a player plays; %1: the player&apos;s name.</extracomment>
        <translation>%1 - Kestrove</translation>
    </message>
    <message>
        <source>The help text &quot;%1&quot; was not found in the current folder nor in the game&apos;s folders (%2).</source>
        <extracomment>%1: the help file&apos;s name; %2: the folders searched, comma-separated.</extracomment>
        <translation>在当前文件夹和游戏的文件夹（%2）中都找不到帮助文本“%1”。</translation>
    </message>
    <message>
        <source>The help text &quot;%1&quot; could not be read.</source>
        <translation>无法读取帮助文本“%1”。</translation>
    </message>
    <message>
        <source>No mouse settings program was found. Install the settings of your desktop (for example gnome-control-center, xfce4-mouse-settings or lxinput) to set the pointer here.</source>
        <translation>未找到鼠标设置程序。请安装桌面的设置程序（例如 gnome-control-center、xfce4-mouse-settings 或 lxinput），以便在此设置指针。</translation>
    </message>
    <message>
        <source>The mouse settings program &quot;%1&quot; could not be started.</source>
        <translation>无法启动鼠标设置程序“%1”。</translation>
    </message>
    <message>
        <source>Invalid %1 bitmap, defaults loaded.</source>
        <extracomment>%1: the skin file&apos;s name, e.g. TILES.BMP.</extracomment>
        <translation>%1 位图无效，已载入默认图像。</translation>
    </message>
    <message>
        <source>Open WAD file</source>
        <translation>打开 WAD 文件</translation>
    </message>
    <message>
        <source>WAD files</source>
        <translation>WAD 文件</translation>
    </message>
</context>
<context>
    <name>TfrmScore</name>
    <message>
        <source>%1 seconds</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>Average : %1 seconds</source>
        <translation>平均：%1 秒</translation>
    </message>
    <message>
        <source>Hi Scores</source>
        <translation>最佳时间</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>初级</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>中级</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>玩家:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
</context>
<context>
    <name>TfrmSelect</name>
    <message>
        <source>Select player</source>
        <translation>选择玩家</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Are you sure you want to delete player %1</source>
        <extracomment>%1: the player&apos;s name; the sentence has no full stop.</extracomment>
        <translation>确定要删除玩家 %1 吗</translation>
    </message>
</context>
<context>
    <name>TfrmSkins</name>
    <message>
        <source>Skins</source>
        <translation>皮肤</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TfrmSound</name>
    <message>
        <source>Start game</source>
        <translation>开始游戏</translation>
    </message>
    <message>
        <source>No way</source>
        <translation>拒绝</translation>
    </message>
    <message>
        <source>Set mine</source>
        <translation>插旗</translation>
    </message>
    <message>
        <source>Single click</source>
        <translation>翻开单格</translation>
    </message>
    <message>
        <source>Double click</source>
        <translation>翻开区域</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>踩雷</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>最佳时间</translation>
    </message>
    <message>
        <source>Victory</source>
        <translation>胜利</translation>
    </message>
    <message>
        <source>Enable sounds</source>
        <translation>启用声音</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
</context>
<context>
    <name>TfrmStatistics</name>
    <message>
        <source>Games played: %1
</source>
        <translation>已玩局数：%1
</translation>
    </message>
    <message>
        <source>Won: %1    Lost: %2
</source>
        <translation>胜：%1    负：%2
</translation>
    </message>
    <message>
        <source>Win rate: %1 %
</source>
        <extracomment>%1: the share of games won, in percent, with one decimal.</extracomment>
        <translation>胜率：%1 %
</translation>
    </message>
    <message>
        <source>Current winning streak: %1    Longest: %2
</source>
        <translation>当前连胜：%1    最长：%2
</translation>
    </message>
    <message>
        <source>Best time: %1 seconds    Average: %2 seconds</source>
        <translation>最佳时间：%1 秒    平均：%2 秒</translation>
    </message>
    <message>
        <source>Best time: none    Average: none</source>
        <translation>最佳时间：无    平均：无</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Column headers of the list of won games.</extracomment>
        <translation>对局</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>3BV</source>
        <translation>3BV</translation>
    </message>
    <message>
        <source>3BV/s</source>
        <translation>3BV/秒</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>重置(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>Reset the statistics of %1 for &quot;%2&quot;?</source>
        <extracomment>%1: the player&apos;s name; %2: the tab&apos;s name (Beginner, ..., WAD).</extracomment>
        <translation>要重置 %1 的“%2”统计吗？</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>初级</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>中级</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>重玩</translation>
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
        <translation>可执行文件 (*.exe, *.dll)</translation>
    </message>
    <message>
        <source>Icon files (*.ico)</source>
        <translation>图标文件 (*.ico)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>所有文件 (*.*)</translation>
    </message>
    <message>
        <source>System tray options</source>
        <translation>系统托盘选项</translation>
    </message>
    <message>
        <source>Tray icon</source>
        <translation>托盘图标</translation>
    </message>
    <message>
        <source>Use default icon</source>
        <translation>使用默认图标</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Display status text</source>
        <translation>显示状态文字</translation>
    </message>
    <message>
        <source>Right click closes Kestrove</source>
        <translation>右键单击关闭 Kestrove</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>(no icon: the game&apos;s own is used)</source>
        <translation>（无图标：使用游戏自带的图标）</translation>
    </message>
</context>
<context>
    <name>WAD</name>
    <message>
        <source>Cannot open %1: %2</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: why.</extracomment>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>Invalid WAD signature in %1</source>
        <translation>%1 中的 WAD 签名无效</translation>
    </message>
    <message>
        <source>Cannot read %1 at offset %2: the file ends early or cannot be read</source>
        <translation>无法在偏移量 %2 处读取 %1：文件提前结束或无法读取</translation>
    </message>
    <message>
        <source>The directory of %1 (%2 entries at offset %3) lies beyond the end of the file (%4 bytes)</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: a count; %3: an offset; %4: the file&apos;s size.</extracomment>
        <translation>%1 的目录（偏移量 %3 处的 %2 个条目）超出了文件末尾（%4 字节）</translation>
    </message>
    <message>
        <source>Lump %1 of %2 has a negative size (%3)</source>
        <translation>%2 中的数据块 %1 大小为负（%3）</translation>
    </message>
    <message>
        <source>Lump %1 of %2 claims %3 bytes, more than the whole file holds (%4)</source>
        <translation>%2 中的数据块 %1 声称有 %3 字节，超过整个文件的大小（%4）</translation>
    </message>
    <message>
        <source>Lump %1 of %2 holds %3 bytes, more than a map can use (%4)</source>
        <translation>%2 中的数据块 %1 有 %3 字节，超过地图可用的大小（%4）</translation>
    </message>
    <message>
        <source>Lump %1 of %2 (%3 bytes at offset %4) lies beyond the end of the file (%5 bytes)</source>
        <translation>%2 中的数据块 %1（偏移量 %4 处的 %3 字节）超出了文件末尾（%5 字节）</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>Where a map lies: %1 the map&apos;s name (MAP01, E1M1), %2 the file&apos;s name, quoted.</extracomment>
        <translation>%2 中的 %1</translation>
    </message>
    <message>
        <source>The THINGS lump of %1 holds no complete thing (%2 bytes)</source>
        <extracomment>%1: where, e.g. MAP01 in &quot;x.wad&quot;; %2: a number of bytes.</extracomment>
        <translation>%1 的 THINGS 数据块中没有完整的物体（%2 字节）</translation>
    </message>
    <message>
        <source>The VERTEXES lump of %1 holds no complete vertex (%2 bytes)</source>
        <translation>%1 的 VERTEXES 数据块中没有完整的顶点（%2 字节）</translation>
    </message>
    <message>
        <source>The vertices of %1 all lie on one line (%2 wide, %3 high)</source>
        <translation>%1 的所有顶点都在一条直线上（宽 %2，高 %3）</translation>
    </message>
    <message>
        <source>The BLOCKMAP lump of %1 is too short for its header (%2 bytes)</source>
        <translation>%1 的 BLOCKMAP 数据块太短，放不下其头部（%2 字节）</translation>
    </message>
    <message>
        <source>The BLOCKMAP of %1 has no blocks (%2 columns by %3 rows)</source>
        <translation>%1 的 BLOCKMAP 没有区块（%2 列 x %3 行）</translation>
    </message>
    <message>
        <source>The BLOCKMAP of %1 is cut short: %2 blocks need %3 bytes of header and offsets, the lump holds %4</source>
        <translation>%1 的 BLOCKMAP 被截断：%2 个区块需要 %3 字节的头部和偏移量，而数据块只有 %4 字节</translation>
    </message>
    <message>
        <source>The BLOCKMAP of %1 points block %2 outside the lump (word %3 of %4)</source>
        <translation>%1 的 BLOCKMAP 将区块 %2 指向数据块之外（第 %3 个字，共 %4 个）</translation>
    </message>
</context>
</TS>
