// SPDX-License-Identifier: GPL-3.0-or-later
// The Options menu's players data commands: every player out to an INI file, and the players of
// such a file in. Either shows its progress when it takes longer than a moment, and its Cancel
// leaves the store and the file as they were.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>

#include "players/PlayersIni.h"
#include "widgets/MessageBox.h"
#include "widgets/ProgressWindow.h"
#include "window/uMain.h"

namespace {
std::filesystem::path LocalPath(const QString& fileName) {
    return std::filesystem::path(QFile::encodeName(fileName).toStdString());
}
}  // namespace

QString TfrmMain::IniFileFilter() {
    return tr("INI files") + QStringLiteral("|*.INI|") + tr("All files") + QStringLiteral("|*.*");
}

void TfrmMain::Exportplayersdata1Click() {
    if (!sdExport.Execute(this)) return;
    std::string notice;
    {
        TProgressWindow progress(this, tr("Exporting players"));
        try {
            notice = ExportPlayers(*PlayerList, LocalPath(sdExport.FileName),
                                   [&](int done, int total) { return progress.Step(done, total); });
        } catch (const EPlayersCancelled&) {
            return;
        }
    }
    if (!notice.empty()) ShowInfoBox(this, QString::fromStdString(notice));
}

void TfrmMain::Importplayersdata1Click() {
    if (!odIMport.Execute(this)) return;
    // Nothing can be read from a file that is not there; the import still ends as ever, with its
    // default player and a new game.
    if (!QFileInfo::exists(odIMport.FileName))
        //: %1: the file's full path.
        ShowErrorBox(this, tr("The file \"%1\" was not found: no players were imported from it.")
                               .arg(QDir::toNativeSeparators(odIMport.FileName)));
    TPlayer* selected = nullptr;
    {
        TProgressWindow progress(this, tr("Importing players"));
        try {
            selected =
                ImportPlayers(*PlayerList, LocalPath(odIMport.FileName),
                              [&](int done, int total) { return progress.Step(done, total); });
        } catch (const EPlayersCancelled&) {
            return;
        }
    }
    // A store that cannot take the import is told of once; the import goes on in memory.
    const std::string report = PlayerList->TakeDamageReport();
    if (!report.empty()) ShowInfoBox(this, QString::fromStdString(report));
    // The import ends with its default player selected; the window applies it, then a new game.
    if (selected) ApplyPlayerToWindow();
    New1Click();
}
