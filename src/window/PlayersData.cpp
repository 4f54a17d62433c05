// SPDX-License-Identifier: GPL-3.0-or-later
// The Options menu's players data commands: every player out to an INI file, and the players of
// such a file in.
#include <QFile>
#include <filesystem>

#include "players/PlayersIni.h"
#include "window/uMain.h"

namespace {
std::filesystem::path LocalPath(const QString& fileName) {
    return std::filesystem::path(QFile::encodeName(fileName).toStdString());
}
}  // namespace

void TfrmMain::Exportplayersdata1Click() {
    if (!sdExport.Execute(this)) return;
    ExportPlayers(*PlayerList, LocalPath(sdExport.FileName));
}

void TfrmMain::Importplayersdata1Click() {
    if (!odIMport.Execute(this)) return;
    // The import ends with its default player selected; the window applies it, then a new game.
    if (ImportPlayers(*PlayerList, LocalPath(odIMport.FileName))) ApplyPlayerToWindow();
    New1Click();
}
