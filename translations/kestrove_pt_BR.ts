<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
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
        <translation>Pausado</translation>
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
        <translation>Repetição</translation>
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
        <translation>pense antes de clicar e, quando não restar</translation>
    </message>
    <message>
        <source>is left, the game may save you. Good luck!</source>
        <translation>nenhuma jogada segura, o jogo pode salvar você. Boa sorte!</translation>
    </message>
    <message>
        <source>Thanks to:</source>
        <translation>Agradecimentos:</translation>
    </message>
    <message>
        <source>the old puzzle of hidden mines, for the rules;</source>
        <translation>o velho quebra-cabeça das minas escondidas, pelas regras;</translation>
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
        <extracomment>%1: the place (1 to 5) in the level&apos;s best times.</extracomment>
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
        <translation>O arquivo "%1" não foi encontrado: nenhum jogador foi importado dele.</translation>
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
        <translation>O texto de ajuda "%1" não foi encontrado na pasta atual nem nas pastas do jogo (%2).</translation>
    </message>
    <message>
        <source>The help text &quot;%1&quot; could not be read.</source>
        <translation>Não foi possível ler o texto de ajuda "%1".</translation>
    </message>
    <message>
        <source>No mouse settings program was found. Install the settings of your desktop (for example gnome-control-center, xfce4-mouse-settings or lxinput) to set the pointer here.</source>
        <translation>Nenhum programa de configuração do mouse foi encontrado. Instale as configurações da sua área de trabalho (por exemplo gnome-control-center, xfce4-mouse-settings ou lxinput) para ajustar o ponteiro aqui.</translation>
    </message>
    <message>
        <source>The mouse settings program &quot;%1&quot; could not be started.</source>
        <translation>Não foi possível iniciar o programa de configuração do mouse "%1".</translation>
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
        <translation>Zerar as estatísticas de %1 em "%2"?</translation>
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
</TS>
