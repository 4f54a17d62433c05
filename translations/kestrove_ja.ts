<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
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
        <translation>効率: %1% (%2)</translation>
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
        <extracomment>%1: the place (1 to 5) in the level&apos;s best times.</extracomment>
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
        <translation>効率: 90%</translation>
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
</TS>
