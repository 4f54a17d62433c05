<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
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
        <translation>In pausa</translation>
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
        <translation>Replica</translation>
    </message>
    <message>
        <source>Guess?</source>
        <extracomment>Status bar, short: this board may need a guess.</extracomment>
        <translation>Azzardo?</translation>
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
        <translation>Sgombra il campo senza far esplodere mine:</translation>
    </message>
    <message>
        <source>think before you click, and when no safe move</source>
        <translation>pensa prima di cliccare, e quando non resta</translation>
    </message>
    <message>
        <source>is left, the game may save you. Good luck!</source>
        <translation>alcuna mossa sicura, il gioco può salvarti. Buona fortuna!</translation>
    </message>
    <message>
        <source>Thanks to:</source>
        <translation>Grazie a:</translation>
    </message>
    <message>
        <source>the old puzzle of hidden mines, for the rules;</source>
        <translation>l'antico rompicapo delle mine nascoste, per le regole;</translation>
    </message>
    <message>
        <source>our own pixel art and synthesized sounds;</source>
        <translation>la nostra pixel art e i nostri suoni sintetizzati;</translation>
    </message>
    <message>
        <source>Qt, SDL and the X Window System.</source>
        <translation>Qt, SDL e l'X Window System.</translation>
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
        <extracomment>%1: the place (1 to 5) in the level&apos;s best times.</extracomment>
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
        <translation>Il file "%1" non è stato trovato: nessun giocatore è stato importato.</translation>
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
        <translation>&amp;Apri il 5% all'inizio</translation>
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
        <translation>Il testo della guida "%1" non è stato trovato né nella cartella attuale né nelle cartelle del gioco (%2).</translation>
    </message>
    <message>
        <source>The help text &quot;%1&quot; could not be read.</source>
        <translation>Impossibile leggere il testo della guida "%1".</translation>
    </message>
    <message>
        <source>No mouse settings program was found. Install the settings of your desktop (for example gnome-control-center, xfce4-mouse-settings or lxinput) to set the pointer here.</source>
        <translation>Non è stato trovato alcun programma di impostazione del mouse. Installa le impostazioni del tuo desktop (per esempio gnome-control-center, xfce4-mouse-settings o lxinput) per impostare qui il puntatore.</translation>
    </message>
    <message>
        <source>The mouse settings program &quot;%1&quot; could not be started.</source>
        <translation>Impossibile avviare il programma di impostazione del mouse "%1".</translation>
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
        <translation>Azzerare le statistiche di %1 per "%2"?</translation>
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
        <translation>Opzioni dell'area di notifica</translation>
    </message>
    <message>
        <source>Tray icon</source>
        <translation>Icona di notifica</translation>
    </message>
    <message>
        <source>Use default icon</source>
        <translation>Usa l'icona predefinita</translation>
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
</TS>
