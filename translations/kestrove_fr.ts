<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>TAnalysis</name>
    <message>
        <source>NOT SAVED - The field is actually solved [%1, %2]</source>
        <extracomment>Loss report; %1, %2: column and row of a cell that could be opened safely.</extracomment>
        <translation>PAS SAUVÉ - La case était en fait résolue [%1, %2]</translation>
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
        <translation>Hasard?</translation>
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
        <extracomment>%1: the place (1 to 5) in the level&apos;s best times.</extracomment>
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
        <translation>Joueur :</translation>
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
        <translation>&amp;Réinitialiser</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Reset the statistics of %1 for &quot;%2&quot;?</source>
        <extracomment>%1: the player&apos;s name; %2: the tab&apos;s name (Beginner, ..., WAD).</extracomment>
        <translation>Réinitialiser les statistiques de %1 pour « %2 » ?</translation>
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
</TS>
