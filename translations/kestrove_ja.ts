<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>FileIO</name>
    <message>
        <source>%1 is a folder, not a regular file</source>
        <translation>%1 はフォルダーであり、通常のファイルではありません</translation>
    </message>
    <message>
        <source>%1 is a named pipe, not a regular file</source>
        <translation>%1 は名前付きパイプであり、通常のファイルではありません</translation>
    </message>
    <message>
        <source>%1 is a socket, not a regular file</source>
        <translation>%1 はソケットであり、通常のファイルではありません</translation>
    </message>
    <message>
        <source>%1 is a device, not a regular file</source>
        <translation>%1 はデバイスであり、通常のファイルではありません</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <extracomment>A clause of a longer message; %1: a file&apos;s name, quoted.</extracomment>
        <translation>%1 は存在しません</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>A clause of a longer message; %1: a file&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>%1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes</source>
        <extracomment>A clause of a longer message; %1: a file&apos;s name, quoted; %2: a number of bytes.</extracomment>
        <translation>%1 は %2 バイトより大きいです</translation>
    </message>
    <message>
        <source>%1 ended after %2 of its %3 bytes</source>
        <translation>%1 は %3 バイト中 %2 バイトで終わっています</translation>
    </message>
    <message>
        <source>%1 ends at byte %2, before the %3 bytes at offset %4</source>
        <extracomment>%1: a file&apos;s name, quoted; %2, %4: byte offsets; %3: a number of bytes.</extracomment>
        <translation>%1 はバイト %2 で終わっており、オフセット %4 の %3 バイトに届きません</translation>
    </message>
    <message>
        <source>its links lead in a circle or through too many</source>
        <extracomment>Why a file could not be saved, a clause: &quot;it&quot; is the file.</extracomment>
        <translation>リンクが循環しているか、多すぎます</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>it is write-protected</source>
        <translation>書き込み禁止になっています</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>フォルダー %1 が存在しません</translation>
    </message>
    <message>
        <source>no free name for a temporary file</source>
        <translation>一時ファイルに使える名前がありません</translation>
    </message>
    <message>
        <source>The file %1 was saved, but it could not keep its group &quot;%2&quot;; it now belongs to group &quot;%3&quot;.</source>
        <extracomment>%1: the file&apos;s name, quoted; %2, %3: the names of user groups.</extracomment>
        <translation>ファイル %1 は保存されましたが、グループ「%2」を保てませんでした。現在はグループ「%3」に属しています。</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>The file &quot;%1&quot; is larger than 16 MiB; it is not read as an INI file.</source>
        <extracomment>%1: the file&apos;s name.</extracomment>
        <translation>ファイル「%1」は 16 MiB を超えているため、INI ファイルとして読み込みません。</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is not a regular file.</source>
        <translation>「%1」を読み込めません: 通常のファイルではありません。</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;: %2.</source>
        <extracomment>%1: the file&apos;s name; %2: the system&apos;s reason.</extracomment>
        <translation>ファイル「%1」を読み込めません: %2。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has a line longer than 64 KiB (line %2); it is not read as an INI file.</source>
        <extracomment>%1: the file&apos;s name; %2: a line number.</extracomment>
        <translation>ファイル「%1」には 64 KiB を超える行があるため (%2 行目)、INI ファイルとして読み込みません。</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <extracomment>%1: the file&apos;s name; followed by the reason in a message of its own.</extracomment>
        <translation>%1 に書き込めません</translation>
    </message>
    <message>
        <source>the section name &quot;%1&quot; cannot stand in the file</source>
        <translation>セクション名「%1」はファイルに書けません</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; cannot stand in the file</source>
        <translation>キー「%1」はファイルに書けません</translation>
    </message>
    <message>
        <source>the value of &quot;%1&quot; holds a line break</source>
        <translation>「%1」の値に改行が含まれています</translation>
    </message>
    <message>
        <source>the value of &quot;%1&quot; is longer than a line may be</source>
        <translation>「%1」の値が 1 行の上限より長くなっています</translation>
    </message>
    <message>
        <source>the file would be larger than 16 MiB</source>
        <translation>ファイルが 16 MiB を超えてしまいます</translation>
    </message>
</context>
<context>
    <name>PlayersIni</name>
    <message>
        <source>The file &quot;%1&quot; numbers more than %2 players; nothing was imported.</source>
        <extracomment>%1: the file&apos;s name; %2: the most players an import takes.</extracomment>
        <translation>ファイル「%1」には %2 人を超えるプレイヤーがいるため、何もインポートしませんでした。</translation>
    </message>
</context>
<context>
    <name>RecordPicture</name>
    <message>
        <source>The picture is too large for a BMP file.</source>
        <translation>画像が BMP ファイルには大きすぎます。</translation>
    </message>
    <message>
        <source>The record picture could not be written to &quot;%1&quot;: %2</source>
        <extracomment>%1: the picture&apos;s file name; %2: why, a clause.</extracomment>
        <translation>記録画像を「%1」に書き出せませんでした: %2</translation>
    </message>
</context>
<context>
    <name>RegText</name>
    <message>
        <source>the file is larger than 16 MiB</source>
        <translation>ファイルが 16 MiB を超えています</translation>
    </message>
    <message>
        <source>a key name is empty</source>
        <translation>キー名が空です</translation>
    </message>
    <message>
        <source>the file does not begin with &quot;REGEDIT4&quot;</source>
        <translation>ファイルが「REGEDIT4」で始まっていません</translation>
    </message>
    <message>
        <source>a line is neither a key header nor a value</source>
        <translation>キーの見出しでも値でもない行があります</translation>
    </message>
    <message>
        <source>a line is longer than 256 KiB</source>
        <translation>256 KiB を超える行があります</translation>
    </message>
    <message>
        <source>a line holds a NUL byte</source>
        <translation>NUL バイトを含む行があります</translation>
    </message>
    <message>
        <source>a line is not valid UTF-8</source>
        <translation>正しい UTF-8 でない行があります</translation>
    </message>
    <message>
        <source>a key header does not end with &quot;]&quot;</source>
        <translation>キーの見出しが「]」で終わっていません</translation>
    </message>
    <message>
        <source>key deletions (&quot;[-...]&quot;) are not supported</source>
        <translation>キーの削除 (「[-...]」) には対応していません</translation>
    </message>
    <message>
        <source>a key lies outside HKEY_CURRENT_USER</source>
        <translation>HKEY_CURRENT_USER の外にキーがあります</translation>
    </message>
    <message>
        <source>keys are nested deeper than 32 levels</source>
        <translation>キーが 32 階層より深く入れ子になっています</translation>
    </message>
    <message>
        <source>&quot;=&quot; is missing after a value name</source>
        <translation>値の名前の後に「=」がありません</translation>
    </message>
    <message>
        <source>a value comes before the first key header</source>
        <translation>最初のキーの見出しより前に値があります</translation>
    </message>
    <message>
        <source>unexpected text after a string value</source>
        <translation>文字列の値の後に予期しないテキストがあります</translation>
    </message>
    <message>
        <source>a dword value needs exactly 8 hex digits</source>
        <translation>dword の値には 16 進数がちょうど 8 桁必要です</translation>
    </message>
    <message>
        <source>a hex(n): value has a bad type number</source>
        <translation>hex(n): の値の型番号が正しくありません</translation>
    </message>
    <message>
        <source>value deletions (&quot;=-&quot;) are not supported</source>
        <translation>値の削除 (「=-」) には対応していません</translation>
    </message>
    <message>
        <source>a value is neither a string, a dword nor hex data</source>
        <translation>値が文字列、dword、16 進データのいずれでもありません</translation>
    </message>
    <message>
        <source>a value&apos;s data is larger than 64 KiB</source>
        <translation>値のデータが 64 KiB を超えています</translation>
    </message>
    <message>
        <source>a string holds an escape other than \\ or \&quot;</source>
        <translation>文字列に \\ と \&quot; 以外のエスケープがあります</translation>
    </message>
    <message>
        <source>a string is not closed</source>
        <translation>文字列が閉じられていません</translation>
    </message>
    <message>
        <source>the file ends inside a continued hex value</source>
        <translation>続きのある 16 進の値の途中でファイルが終わっています</translation>
    </message>
    <message>
        <source>a continued hex value is longer than 256 KiB</source>
        <translation>続きのある 16 進の値が 256 KiB を超えています</translation>
    </message>
    <message>
        <source>a hex value holds a bad byte</source>
        <translation>16 進の値に不正なバイトがあります</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1: a line number of the registry file; %2: what is wrong with it.</extracomment>
        <translation>%1 行目: %2</translation>
    </message>
    <message>
        <source>a name is longer than 1024 bytes</source>
        <translation>名前が 1024 バイトを超えています</translation>
    </message>
    <message>
        <source>a name is not valid UTF-8</source>
        <translation>名前が正しい UTF-8 ではありません</translation>
    </message>
    <message>
        <source>a name holds a control character</source>
        <translation>名前に制御文字が含まれています</translation>
    </message>
    <message>
        <source>a key name holds a backslash</source>
        <translation>キー名にバックスラッシュが含まれています</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>Changes cannot be saved.</source>
        <translation>変更を保存できません。</translation>
    </message>
    <message>
        <source>The folder %1 of the registry file cannot be written: %2.</source>
        <extracomment>%1: a folder&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>レジストリファイルのフォルダー %1 に書き込めません: %2。</translation>
    </message>
    <message>
        <source>The registry file %1 is not a regular file.</source>
        <translation>レジストリファイル %1 は通常のファイルではありません。</translation>
    </message>
    <message>
        <source>Cannot read the registry file: %1.</source>
        <extracomment>%1: why, a clause naming the file.</extracomment>
        <translation>レジストリファイルを読み込めません: %1。</translation>
    </message>
    <message>
        <source>The registry file %1 is a link that leads in a circle or through too many links.</source>
        <translation>レジストリファイル %1 は、循環しているか多すぎるリンクをたどるリンクです。</translation>
    </message>
    <message>
        <source>The registry file %1 is write-protected.</source>
        <translation>レジストリファイル %1 は書き込み禁止になっています。</translation>
    </message>
    <message>
        <source>The registry file %1 cannot be written: %2.</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>レジストリファイル %1 に書き込めません: %2。</translation>
    </message>
    <message>
        <source>The registry file %1 cannot be reached: %2.</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>レジストリファイル %1 にアクセスできません: %2。</translation>
    </message>
    <message>
        <source>Cannot write the registry file %1, a link to %2,: %3.</source>
        <extracomment>%1: the link&apos;s name, %2: the file it leads to, both quoted; %3: the reason.</extracomment>
        <translation>レジストリファイル %1 (%2 へのリンク) に書き込めません: %3。</translation>
    </message>
    <message>
        <source>Cannot write the registry file %1: %2.</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: the reason.</extracomment>
        <translation>レジストリファイル %1 に書き込めません: %2。</translation>
    </message>
    <message>
        <source>Cannot move aside the damaged registry file &quot;%1&quot;: %2.</source>
        <translation>壊れたレジストリファイル「%1」を別の場所に移せません: %2。</translation>
    </message>
    <message>
        <source>Cannot find a free name to keep the damaged registry file &quot;%1&quot;.</source>
        <translation>壊れたレジストリファイル「%1」を残しておくための空いた名前が見つかりません。</translation>
    </message>
    <message>
        <source>Cannot create the lock file &quot;%1&quot;: %2.</source>
        <translation>ロックファイル「%1」を作成できません: %2。</translation>
    </message>
    <message>
        <source>The registry file &quot;%1&quot; stays locked by another running copy of the game.</source>
        <translation>レジストリファイル「%1」は、実行中の別のゲームにロックされたままです。</translation>
    </message>
    <message>
        <source>Cannot lock &quot;%1&quot;: %2.</source>
        <translation>「%1」をロックできません: %2。</translation>
    </message>
    <message>
        <source>type %1</source>
        <extracomment>A registry value&apos;s type given by its number, as in &quot;it is type 7, not REG_DWORD&quot;.</extracomment>
        <translation>型 %1</translation>
    </message>
    <message>
        <source>Cannot create the key %1: %2.</source>
        <extracomment>%1: the key&apos;s name, quoted; %2: what is wrong with it.</extracomment>
        <translation>キー %1 を作成できません: %2。</translation>
    </message>
    <message>
        <source>a new, empty registry is used</source>
        <extracomment>The end of &quot;It was left as it is and ...&quot; or &quot;It was kept as &lt;file&gt; and ...&quot;.</extracomment>
        <translation>新しい空のレジストリを使います</translation>
    </message>
    <message>
        <source>Cannot find the home folder, where the registry file is kept.</source>
        <translation>レジストリファイルを置くホームフォルダーが見つかりません。</translation>
    </message>
    <message>
        <source>The registry in memory is damaged (%1).</source>
        <extracomment>%1: what is wrong with it.</extracomment>
        <translation>メモリ上のレジストリが壊れています (%1)。</translation>
    </message>
    <message>
        <source>The registry file %1 is damaged (%2).</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: what is wrong with it.</extracomment>
        <translation>レジストリファイル %1 は壊れています (%2)。</translation>
    </message>
    <message>
        <source>It was left as it is and %1.</source>
        <extracomment>%1: what the game does instead, e.g. &quot;a new, empty registry is used&quot;.</extracomment>
        <translation>ファイルはそのままにして、%1。</translation>
    </message>
    <message>
        <source>It was kept as %1 and %2.</source>
        <extracomment>%1: the name of the file kept aside, quoted; %2: what the game does instead.</extracomment>
        <translation>ファイルは %1 として残し、%2。</translation>
    </message>
    <message>
        <source>Cannot create the folder %1 for the registry file: %2.</source>
        <extracomment>%1: the folder&apos;s name, quoted; %2: the system&apos;s reason.</extracomment>
        <translation>レジストリファイルのフォルダー %1 を作成できません: %2。</translation>
    </message>
    <message>
        <source>The registry would grow beyond 16 MiB; the last changes were not written.</source>
        <translation>レジストリが 16 MiB を超えてしまうため、最後の変更は書き込まれませんでした。</translation>
    </message>
    <message>
        <source>replaced by the registry in memory</source>
        <extracomment>The end of &quot;It was left as it is and ...&quot; or &quot;It was kept as &lt;file&gt; and ...&quot;.</extracomment>
        <translation>メモリ上のレジストリで置き換えました</translation>
    </message>
    <message>
        <source>keys nest at most 32 levels deep</source>
        <translation>キーの入れ子は 32 階層までです</translation>
    </message>
    <message>
        <source>HKEY_CURRENT_USER itself cannot be deleted.</source>
        <translation>HKEY_CURRENT_USER そのものは削除できません。</translation>
    </message>
    <message>
        <source>Cannot delete the key %1: it has subkeys, which go first.</source>
        <extracomment>%1: the key&apos;s name, quoted.</extracomment>
        <translation>キー %1 を削除できません: 先に削除すべきサブキーがあります。</translation>
    </message>
    <message>
        <source>Cannot read the value %1 of the key %2: %3.</source>
        <extracomment>%1: the value&apos;s name, %2: the key&apos;s name, both quoted; %3: what is wrong.</extracomment>
        <translation>キー %2 の値 %1 を読み込めません: %3。</translation>
    </message>
    <message>
        <source>Cannot write the value %1 of the key %2: %3.</source>
        <extracomment>%1: the value&apos;s name, %2: the key&apos;s name, both quoted; %3: what is wrong.</extracomment>
        <translation>キー %2 の値 %1 を書き込めません: %3。</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>存在しません</translation>
    </message>
    <message>
        <source>it is %1, not a string</source>
        <extracomment>%1: the value&apos;s type, e.g. REG_DWORD.</extracomment>
        <translation>%1 であり、文字列ではありません</translation>
    </message>
    <message>
        <source>it is %1, not REG_DWORD</source>
        <translation>%1 であり、REG_DWORD ではありません</translation>
    </message>
    <message>
        <source>a REG_DWORD of %1 bytes</source>
        <translation>%1 バイトの REG_DWORD です</translation>
    </message>
    <message>
        <source>it is %1, not REG_BINARY</source>
        <translation>%1 であり、REG_BINARY ではありません</translation>
    </message>
    <message>
        <source>it holds %1 bytes, more than %2</source>
        <translation>%1 バイトあり、%2 を超えています</translation>
    </message>
    <message>
        <source>it holds %1 bytes, not the 8 of a number</source>
        <translation>%1 バイトあり、数値の 8 バイトではありません</translation>
    </message>
    <message>
        <source>the data are larger than 64 KiB</source>
        <translation>データが 64 KiB を超えています</translation>
    </message>
    <message>
        <source>the key no longer exists</source>
        <translation>キーはもう存在しません</translation>
    </message>
</context>
<context>
    <name>TAnalysis</name>
    <message>
        <source>NOT SAVED - The field is actually solved [%1, %2]</source>
        <extracomment>Loss report; %1, %2: column and row of a cell that could be opened safely.</extracomment>
        <translation>救済なし - 実はこの局面は解けます [%1, %2]</translation>
    </message>
    <message>
        <source>NOT SAVED - You could solve indirectly [%1, %2]</source>
        <extracomment>Loss report; %1, %2: column and row of a cell that could be opened safely.</extracomment>
        <translation>救済なし - 間接的な推理で解けました [%1, %2]</translation>
    </message>
    <message>
        <source>NOT SAVED - You could solve using the number of mines left</source>
        <translation>救済なし - 残りの地雷の数を使えば解けました</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>予期しないエラーが発生しました。</translation>
    </message>
</context>
<context>
    <name>TGame</name>
    <message>
        <source>Paused</source>
        <extracomment>Status bar, short: the game is paused.</extracomment>
        <translation>停止中</translation>
    </message>
    <message>
        <source>H:%1</source>
        <extracomment>Status bar, short: the best (&quot;high score&quot;) time in seconds of this level.</extracomment>
        <translation>最:%1</translation>
    </message>
    <message>
        <source>L:%1</source>
        <extracomment>Status bar, short: the last game&apos;s time in seconds.</extracomment>
        <translation>前:%1</translation>
    </message>
    <message>
        <source>Replay</source>
        <extracomment>Status bar, short: this game replays the last board (not ranked).</extracomment>
        <translation>再挑戦</translation>
    </message>
    <message>
        <source>Guess?</source>
        <extracomment>Status bar, short: this board may need a guess.</extracomment>
        <translation>推測?</translation>
    </message>
    <message>
        <source>Eff: %1% (%2)</source>
        <extracomment>Status bar: this game&apos;s efficiency in percent (%1) and the last game&apos;s (%2).</extracomment>
        <translation>効率:%1% (%2)</translation>
    </message>
    <message>
        <source>ETA: %1 (%2)</source>
        <extracomment>Status bar: estimated seconds to finish (%1, three digits) and the last estimate (%2).</extracomment>
        <translation>予測: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 - Time :%2 Mines: %3 Eff: %4 ETA: %5</source>
        <extracomment>The tray icon&apos;s tooltip: %1 the player&apos;s name, %2 seconds played, %3 mines left, %4 efficiency in percent, %5 estimated seconds to finish.</extracomment>
        <translation>%1 - タイム: %2 地雷: %3 効率: %4 予測: %5</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <extracomment>%1: the file&apos;s name (DEBUG.BIN); %2: why, a clause.</extracomment>
        <translation>「%1」に書き込めません: %2</translation>
    </message>
</context>
<context>
    <name>TMainAccessible</name>
    <message>
        <source>Field</source>
        <translation>フィールド</translation>
    </message>
    <message>
        <source>Mines left</source>
        <translation>残りの地雷</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>タイム</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>新しいゲーム</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>カウンター</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>閉じたマス</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>旗</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>?マーク</translation>
    </message>
    <message>
        <source>exploded mine</source>
        <translation>爆発した地雷</translation>
    </message>
    <message>
        <source>wrong flag</source>
        <translation>誤った旗</translation>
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
        <translation>新しいゲーム (負け)</translation>
    </message>
    <message>
        <source>New game (game won)</source>
        <translation>新しいゲーム (勝ち)</translation>
    </message>
</context>
<context>
    <name>TPlayerList</name>
    <message>
        <source>You can play on, but players, settings and best times cannot be saved.</source>
        <translation>このまま遊べますが、プレイヤー、設定、ベストタイムは保存できません。</translation>
    </message>
    <message>
        <source>There is no player named &quot;%1&quot; to delete.</source>
        <translation>削除するプレイヤー「%1」はいません。</translation>
    </message>
    <message>
        <source>The changes of this run were not saved.</source>
        <translation>今回の変更は保存されませんでした。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the player in use and cannot be deleted. Choose another player first, then delete this one.</source>
        <extracomment>%1: a player&apos;s name.</extracomment>
        <translation>「%1」は使用中のプレイヤーなので削除できません。先に別のプレイヤーを選んでから削除してください。</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; differs from the player &quot;%2&quot; only in letter case, and the two cannot be stored apart. Choose &quot;%2&quot; or another name.</source>
        <extracomment>%1: the name typed; %2: the stored player&apos;s name, which differs only in letter case.</extracomment>
        <translation>名前「%1」はプレイヤー「%2」と大文字・小文字しか違わないため、別々に保存できません。「%2」か別の名前を選んでください。</translation>
    </message>
</context>
<context>
    <name>TProgressWindow</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>%1 of %2 players</source>
        <translation>%1 / %2 人</translation>
    </message>
</context>
<context>
    <name>TStatisticsChart</name>
    <message>
        <source>No game won yet</source>
        <translation>まだ勝ったゲームはありません</translation>
    </message>
    <message>
        <source>Won games, oldest first</source>
        <translation>勝ったゲーム (古い順)</translation>
    </message>
    <message>
        <source>● Time (seconds)</source>
        <translation>● タイム (秒)</translation>
    </message>
    <message>
        <source>3BV/s ■</source>
        <translation>3BV/秒 ■</translation>
    </message>
    <message>
        <source>Best %1 s</source>
        <translation>ベスト %1 秒</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>Kestrove 2000, version 1.0</source>
        <translation>Kestrove 2000 バージョン 1.0</translation>
    </message>
    <message>
        <source>Written by the Kestrove 2000 team</source>
        <translation>制作: Kestrove 2000 チーム</translation>
    </message>
    <message>
        <source>Copyright (c) 2000, licence GPL 3 or later</source>
        <translation>Copyright (c) 2000, ライセンス GPL 3 以降</translation>
    </message>
    <message>
        <source>Clear the field without setting off a mine:</source>
        <translation>地雷を踏まずにフィールドをクリアしよう。</translation>
    </message>
    <message>
        <source>think before you click, and when no safe move</source>
        <translation>クリックの前によく考えて。安全な手が</translation>
    </message>
    <message>
        <source>is left, the game may save you. Good luck!</source>
        <translation>ないときは救済もあるかも。幸運を！</translation>
    </message>
    <message>
        <source>Thanks to:</source>
        <translation>謝辞:</translation>
    </message>
    <message>
        <source>the old puzzle of hidden mines, for the rules;</source>
        <translation>ルールをくれた、隠れた地雷の古いパズル</translation>
    </message>
    <message>
        <source>our own pixel art and synthesized sounds;</source>
        <translation>自作のピクセルアートと合成サウンド</translation>
    </message>
    <message>
        <source>Qt, SDL and the X Window System.</source>
        <translation>Qt、SDL、X Window System。</translation>
    </message>
    <message>
        <source>About Kestrove 2000</source>
        <translation>Kestrove 2000 について</translation>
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
        <translation>カスタムフィールド</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>高さ(&amp;H):</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>幅(&amp;W):</translation>
    </message>
    <message>
        <source>&amp;Mines:</source>
        <translation>地雷(&amp;M):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Reset to begginer</source>
        <translation>初級に戻す</translation>
    </message>
    <message>
        <source>Reset to intermediate</source>
        <translation>中級に戻す</translation>
    </message>
    <message>
        <source>Reset to expert</source>
        <translation>上級に戻す</translation>
    </message>
    <message>
        <source>Field is too big for the current screen resolution.</source>
        <translation>フィールドが現在の画面解像度に対して大きすぎます。</translation>
    </message>
</context>
<context>
    <name>TfrmHelp</name>
    <message>
        <source>Kestrove Help</source>
        <translation>Kestrove ヘルプ</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>検索(&amp;F):</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>見つかりません</translation>
    </message>
</context>
<context>
    <name>TfrmMAP</name>
    <message>
        <source>Select MAP</source>
        <translation>マップの選択</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Congratulations!<byte value="xd"/>
You have a hi score no. %1</source>
        <extracomment>%1: the place (1 to 10) in the level&apos;s best times.</extracomment>
        <translation>おめでとうございます！<byte value="xd"/>
ベストタイムの %1 位に入りました</translation>
    </message>
    <message>
        <source>INI files</source>
        <translation>INI ファイル</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>すべてのファイル</translation>
    </message>
    <message>
        <source>Exporting players</source>
        <translation>プレイヤーをエクスポート中</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was not found: no players were imported from it.</source>
        <extracomment>%1: the file&apos;s full path.</extracomment>
        <translation>ファイル「%1」が見つかりません。プレイヤーは一人もインポートされませんでした。</translation>
    </message>
    <message>
        <source>Importing players</source>
        <translation>プレイヤーをインポート中</translation>
    </message>
    <message>
        <source>Eff: 90%</source>
        <extracomment>Status bar before the first second of play: efficiency in percent.</extracomment>
        <translation>効率:90%</translation>
    </message>
    <message>
        <source>ETA: 999</source>
        <extracomment>Status bar before the first second of play: estimated seconds left.</extracomment>
        <translation>予測: 999</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>ゲーム(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新しいゲーム(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Replay this board</source>
        <translation>この盤面をもう一度(&amp;R)</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>一時停止(&amp;U)</translation>
    </message>
    <message>
        <source>Change &amp;player...</source>
        <translation>プレイヤーの変更(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Open WAD...</source>
        <translation>WAD を開く(&amp;O)...</translation>
    </message>
    <message>
        <source>Clo&amp;se WAD</source>
        <translation>WAD を閉じる(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Dump DEBUG file</source>
        <translation>DEBUG ファイルを書き出す(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Load DEBUG file</source>
        <translation>DEBUG ファイルを読み込む(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>初級(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Intermediate</source>
        <translation>中級(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>上級(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>カスタム(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Marks (?)</source>
        <translation>?マーク(&amp;M)</translation>
    </message>
    <message>
        <source>Best &amp;Times...</source>
        <translation>ベストタイム(&amp;T)...</translation>
    </message>
    <message>
        <source>St&amp;atistics...</source>
        <translation>統計(&amp;A)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Skins...</source>
        <translation>スキン(&amp;S)...</translation>
    </message>
    <message>
        <source>Soun&amp;d...</source>
        <translation>サウンド(&amp;D)...</translation>
    </message>
    <message>
        <source>System &amp;tray...</source>
        <translation>システムトレイ(&amp;T)...</translation>
    </message>
    <message>
        <source>Double&amp;click for new game</source>
        <translation>ダブルクリックで新しいゲーム(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Always on top</source>
        <translation>常に手前に表示(&amp;A)</translation>
    </message>
    <message>
        <source>Center &amp;window</source>
        <translation>ウィンドウを中央に配置(&amp;W)</translation>
    </message>
    <message>
        <source>Show status &amp;bar</source>
        <translation>ステータスバーを表示(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Open 5% on start</source>
        <translation>開始時に 5% を開く(&amp;O)</translation>
    </message>
    <message>
        <source>E&amp;rror correction</source>
        <translation>誤操作の補正(&amp;R)</translation>
    </message>
    <message>
        <source>Sa&amp;ve if not solveable</source>
        <translation>解けない局面なら救済(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;No guessing</source>
        <translation>推測なし(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>ズーム(&amp;Z)</translation>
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
        <translation>拡大(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>縮小(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Export players data...</source>
        <translation>プレイヤーデータのエクスポート(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Import players data...</source>
        <translation>プレイヤーデータのインポート(&amp;I)...</translation>
    </message>
    <message>
        <source>Configure mouse...</source>
        <translation>マウスの設定...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>ヘルプの内容(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About Kestrove</source>
        <translation>Kestrove について(&amp;A)</translation>
    </message>
    <message>
        <source>%1 - Kestrove</source>
        <extracomment>The main window&apos;s caption while a player plays; %1: the player&apos;s name.</extracomment>
        <translation>%1 - Kestrove</translation>
    </message>
    <message>
        <source>The help text &quot;%1&quot; was not found in the current folder nor in the game&apos;s folders (%2).</source>
        <extracomment>%1: the help file&apos;s name; %2: the folders searched, comma-separated.</extracomment>
        <translation>ヘルプテキスト「%1」は、カレントフォルダーにもゲームのフォルダー (%2) にも見つかりませんでした。</translation>
    </message>
    <message>
        <source>The help text &quot;%1&quot; could not be read.</source>
        <translation>ヘルプテキスト「%1」を読み込めませんでした。</translation>
    </message>
    <message>
        <source>No mouse settings program was found. Install the settings of your desktop (for example gnome-control-center, xfce4-mouse-settings or lxinput) to set the pointer here.</source>
        <translation>マウスを設定するプログラムが見つかりませんでした。ここからポインターを設定するには、デスクトップの設定ツール (gnome-control-center、xfce4-mouse-settings、lxinput など) をインストールしてください。</translation>
    </message>
    <message>
        <source>The mouse settings program &quot;%1&quot; could not be started.</source>
        <translation>マウス設定のプログラム「%1」を起動できませんでした。</translation>
    </message>
    <message>
        <source>Invalid %1 bitmap, defaults loaded.</source>
        <extracomment>%1: the skin file&apos;s name, e.g. TILES.BMP.</extracomment>
        <translation>%1 の画像が正しくないため、標準の画像を読み込みました。</translation>
    </message>
    <message>
        <source>Open WAD file</source>
        <translation>WAD ファイルを開く</translation>
    </message>
    <message>
        <source>WAD files</source>
        <translation>WAD ファイル</translation>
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
        <translation>平均: %1 秒</translation>
    </message>
    <message>
        <source>Hi Scores</source>
        <translation>ベストタイム</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>初級</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>中級</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>上級</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
</context>
<context>
    <name>TfrmSelect</name>
    <message>
        <source>Select player</source>
        <translation>プレイヤーの選択</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Are you sure you want to delete player %1</source>
        <extracomment>%1: the player&apos;s name; the sentence has no full stop.</extracomment>
        <translation>プレイヤー %1 を削除しますか</translation>
    </message>
</context>
<context>
    <name>TfrmSkins</name>
    <message>
        <source>Skins</source>
        <translation>スキン</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>TfrmSound</name>
    <message>
        <source>Start game</source>
        <translation>ゲーム開始</translation>
    </message>
    <message>
        <source>No way</source>
        <translation>拒否</translation>
    </message>
    <message>
        <source>Set mine</source>
        <translation>旗を立てる</translation>
    </message>
    <message>
        <source>Single click</source>
        <translation>1マスを開く</translation>
    </message>
    <message>
        <source>Double click</source>
        <translation>領域を開く</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>爆発</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>ベストタイム</translation>
    </message>
    <message>
        <source>Victory</source>
        <translation>勝利</translation>
    </message>
    <message>
        <source>Enable sounds</source>
        <translation>効果音を有効にする</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>サウンド</translation>
    </message>
</context>
<context>
    <name>TfrmStatistics</name>
    <message>
        <source>Games played: %1
</source>
        <translation>プレイしたゲーム: %1
</translation>
    </message>
    <message>
        <source>Won: %1    Lost: %2
</source>
        <translation>勝ち: %1    負け: %2
</translation>
    </message>
    <message>
        <source>Win rate: %1 %
</source>
        <extracomment>%1: the share of games won, in percent, with one decimal.</extracomment>
        <translation>勝率: %1 %
</translation>
    </message>
    <message>
        <source>Current winning streak: %1    Longest: %2
</source>
        <translation>現在の連勝: %1    最長: %2
</translation>
    </message>
    <message>
        <source>Best time: %1 seconds    Average: %2 seconds</source>
        <translation>ベストタイム: %1 秒    平均: %2 秒</translation>
    </message>
    <message>
        <source>Best time: none    Average: none</source>
        <translation>ベストタイム: なし    平均: なし</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Column headers of the list of won games.</extracomment>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>タイム</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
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
        <translation>リセット(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>Reset the statistics of %1 for &quot;%2&quot;?</source>
        <extracomment>%1: the player&apos;s name; %2: the tab&apos;s name (Beginner, ..., WAD).</extracomment>
        <translation>%1 の「%2」の統計をリセットしますか?</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>初級</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>中級</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>上級</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>リプレイ</translation>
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
        <translation>実行ファイル (*.exe, *.dll)</translation>
    </message>
    <message>
        <source>Icon files (*.ico)</source>
        <translation>アイコンファイル (*.ico)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>すべてのファイル (*.*)</translation>
    </message>
    <message>
        <source>System tray options</source>
        <translation>システムトレイのオプション</translation>
    </message>
    <message>
        <source>Tray icon</source>
        <translation>トレイアイコン</translation>
    </message>
    <message>
        <source>Use default icon</source>
        <translation>標準のアイコンを使う</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Display status text</source>
        <translation>状態を表示</translation>
    </message>
    <message>
        <source>Right click closes Kestrove</source>
        <translation>右クリックで Kestrove を終了</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>(no icon: the game&apos;s own is used)</source>
        <translation>（アイコンなし: ゲーム自身のアイコンを使用）</translation>
    </message>
</context>
<context>
    <name>WAD</name>
    <message>
        <source>Cannot open %1: %2</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: why.</extracomment>
        <translation>%1 を開けません: %2</translation>
    </message>
    <message>
        <source>Invalid WAD signature in %1</source>
        <translation>%1 の WAD シグネチャが正しくありません</translation>
    </message>
    <message>
        <source>Cannot read %1 at offset %2: the file ends early or cannot be read</source>
        <translation>%1 をオフセット %2 で読み込めません: ファイルが途中で終わっているか、読み込めません</translation>
    </message>
    <message>
        <source>The directory of %1 (%2 entries at offset %3) lies beyond the end of the file (%4 bytes)</source>
        <extracomment>%1: the file&apos;s name, quoted; %2: a count; %3: an offset; %4: the file&apos;s size.</extracomment>
        <translation>%1 のディレクトリ (オフセット %3 の %2 項目) がファイルの末尾 (%4 バイト) を越えています</translation>
    </message>
    <message>
        <source>Lump %1 of %2 has a negative size (%3)</source>
        <translation>%2 のランプ %1 のサイズが負です (%3)</translation>
    </message>
    <message>
        <source>Lump %1 of %2 claims %3 bytes, more than the whole file holds (%4)</source>
        <translation>%2 のランプ %1 は %3 バイトとされていますが、ファイル全体 (%4) より大きいです</translation>
    </message>
    <message>
        <source>Lump %1 of %2 holds %3 bytes, more than a map can use (%4)</source>
        <translation>%2 のランプ %1 は %3 バイトあり、マップで使える量 (%4) を超えています</translation>
    </message>
    <message>
        <source>Lump %1 of %2 (%3 bytes at offset %4) lies beyond the end of the file (%5 bytes)</source>
        <translation>%2 のランプ %1 (オフセット %4 の %3 バイト) がファイルの末尾 (%5 バイト) を越えています</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>Where a map lies: %1 the map&apos;s name (MAP01, E1M1), %2 the file&apos;s name, quoted.</extracomment>
        <translation>%2 の %1</translation>
    </message>
    <message>
        <source>The THINGS lump of %1 holds no complete thing (%2 bytes)</source>
        <extracomment>%1: where, e.g. MAP01 in &quot;x.wad&quot;; %2: a number of bytes.</extracomment>
        <translation>%1 の THINGS ランプに完全なシングがありません (%2 バイト)</translation>
    </message>
    <message>
        <source>The VERTEXES lump of %1 holds no complete vertex (%2 bytes)</source>
        <translation>%1 の VERTEXES ランプに完全な頂点がありません (%2 バイト)</translation>
    </message>
    <message>
        <source>The vertices of %1 all lie on one line (%2 wide, %3 high)</source>
        <translation>%1 の頂点がすべて一直線上にあります (幅 %2、高さ %3)</translation>
    </message>
    <message>
        <source>The BLOCKMAP lump of %1 is too short for its header (%2 bytes)</source>
        <translation>%1 の BLOCKMAP ランプがヘッダーに対して短すぎます (%2 バイト)</translation>
    </message>
    <message>
        <source>The BLOCKMAP of %1 has no blocks (%2 columns by %3 rows)</source>
        <translation>%1 の BLOCKMAP にブロックがありません (%2 列 x %3 行)</translation>
    </message>
    <message>
        <source>The BLOCKMAP of %1 is cut short: %2 blocks need %3 bytes of header and offsets, the lump holds %4</source>
        <translation>%1 の BLOCKMAP が途中で切れています: %2 個のブロックにはヘッダーとオフセットで %3 バイト必要ですが、ランプには %4 バイトしかありません</translation>
    </message>
    <message>
        <source>The BLOCKMAP of %1 points block %2 outside the lump (word %3 of %4)</source>
        <translation>%1 の BLOCKMAP がブロック %2 をランプの外に指しています (ワード %3 / %4)</translation>
    </message>
</context>
</TS>
