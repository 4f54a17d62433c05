// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's WAD commands: opening a WAD file and choosing one of its maps, which then
// shapes every new game, and closing it again.
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include "dialogs/uMAP.h"
#include "widgets/BevelPanel.h"
#include "widgets/MessageBox.h"
#include "widgets/PaintBox.h"
#include "window/uMain.h"

QFileDialog* TfrmMain::WadFileDialog() {
    // Made when first asked for: a file dialog costs the start-up more than the main window.
    if (!od) {
        od = new QFileDialog(this, tr("Open WAD file"));
        od->setObjectName(QStringLiteral("od"));
        // Our own dialog on every desktop, so that it behaves alike and tests can answer it. WAD
        // files carry the extension in either case.
        od->setOption(QFileDialog::DontUseNativeDialog);
        od->setFileMode(QFileDialog::ExistingFile);
        od->setAcceptMode(QFileDialog::AcceptOpen);
        od->setNameFilter(tr("WAD files") + QStringLiteral(" (*.wad *.WAD)"));
    }
    return od;
}

bool TfrmMain::WadOpen() const {
    return OpenMap.WadOpen;
}

void TfrmMain::ShapeFieldFromMap(TGame& game) {
    OpenMap.Shape(game);
}

TMapScreen TfrmMain::MapScreen() const {
    const QScreen* display = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect area = display ? display->availableGeometry() : QRect(0, 0, 1024, 768);
    TMapScreen room;
    room.ScreenWidth = area.width();
    room.ScreenHeight = area.height();
    // The whole window as the window manager frames it now, beside what the field needs.
    const QSize framed = FramedSize(0, 0);
    room.ClientExtraWidth = FieldClientWidth(0);
    room.ClientExtraHeight = FieldClientHeight(0);
    room.CellSize = 16 * pbGame->Zoom();
    room.FrameWidth = framed.width() - WindowClientWidth(0);
    room.FrameHeight = framed.height() - room.ClientExtraHeight;
    return room;
}

void TfrmMain::OpenWAD1Click() {
    TPlayer* player = Current();
    if (!player) return;
    QFileDialog* dialog = WadFileDialog();
    dialog->setDirectory(QString::fromStdString(player->WADDir));
    if (dialog->exec() != QDialog::Accepted) return;
    const QStringList files = dialog->selectedFiles();
    if (files.isEmpty()) return;
    const QString file = files.front();
    player->WADDir = QFileInfo(file).absolutePath().toStdString() + "/";
    OpenWadFile(file.toStdString());
}

void TfrmMain::OpenWadFile(const std::string& fileName) {
    const TSelectMap selectMap = [this](const std::vector<std::string>& names,
                                        std::string& chosen) {
        return mapWindow().SelectMap(names, chosen);
    };
    try {
        ::OpenWadFile(OpenMap, *Game, fileName, selectMap, MapScreen());
    } catch (const EWadSignature& e) {
        ShowInfoBox(this, QString::fromStdString(e.what()));
    } catch (const EWadError& e) {
        ShowErrorBox(this, QString::fromStdString(e.what()));
    }
}

void TfrmMain::CloseWAD1Click() {
    if (OpenMap.Release()) New1Click();
}
