<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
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
        <translation>已暂停</translation>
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
        <translation>效率: %1% (%2)</translation>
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
        <extracomment>%1: the place (1 to 5) in the level&apos;s best times.</extracomment>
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
        <translation>效率: 90%</translation>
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
</TS>
