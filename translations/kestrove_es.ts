<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>TAnalysis</name>
    <message>
        <source>NOT SAVED - The field is actually solved [%1, %2]</source>
        <extracomment>Loss report; %1, %2: column and row of a cell that could be opened safely.</extracomment>
        <translation>NO SALVADO - La casilla en realidad tenía solución [%1, %2]</translation>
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
        <extracomment>%1: the place (1 to 5) in the level&apos;s best times.</extracomment>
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
        <translation>Jugador:</translation>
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
        <translation>&amp;Restablecer</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Reset the statistics of %1 for &quot;%2&quot;?</source>
        <extracomment>%1: the player&apos;s name; %2: the tab&apos;s name (Beginner, ..., WAD).</extracomment>
        <translation>¿Restablecer las estadísticas de %1 para «%2»?</translation>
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
</TS>
