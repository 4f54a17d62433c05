// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of a skin: applying the current player's, the skins window that chooses
// it, and what applying one changes in the window.
#include <QAction>
#include <QMenuBar>
#include <QPalette>
#include <QStringList>

#include "dialogs/uSkins.h"
#include "skins/SkinImages.h"
#include "widgets/BevelPanel.h"
#include "widgets/MessageBox.h"
#include "widgets/StatusBar.h"
#include "window/uMain.h"

void TfrmMain::ApplySkin() {
    QStringList notice;
    for (const std::string& strip : Skin.ApplySkin(Player().SkinName, *this))
        //: %1: the skin file's name, e.g. TILES.BMP.
        notice << tr("Invalid %1 bitmap, defaults loaded.").arg(QString::fromStdString(strip));
    if (notice.isEmpty()) return;
    if (isVisible())
        ShowInfoBox(this, notice.join(QLatin1Char('\n')));
    else
        PendingNotices << notice.join(QLatin1Char('\n'));
}

void TfrmMain::Skins1Click() {
    const std::optional<std::string> chosen = skinsWindow().Choose(Skin.Dirs(), Player().SkinName);
    if (!chosen) return;
    TPlayer* player = Current();
    if (!player) return;  // nobody plays yet: there is no one to keep the choice
    player->SkinName = *chosen;
    ApplySkin();
}

void TfrmMain::EnableOpenWad(bool enabled) {
    OpenWAD1->setEnabled(enabled);
}

void TfrmMain::EnableCloseWad(bool enabled) {
    CloseWAD1->setEnabled(enabled);
}

void TfrmMain::CloseWad() {
    CloseWAD1Click();
}

void TfrmMain::ShowSkinColor(const QColor& color) {
    for (TBevelPanel* panel : {pnlBla, pnlStatus, pnlGame}) {
        panel->Color = color;
        panel->update();
    }
    sbarMain->SetColor(color);
    // The window's own background; the menu bar keeps the game's colours.
    QPalette own = palette();
    own.setColor(QPalette::Window, color);
    setPalette(own);
    menuBar()->setPalette(GamePalette());
}

void TfrmMain::RedrawSkin() {
    RepaintField();
    // The counters take the new digits at once rather than at their next change.
    RepaintMines();
    RepaintTime();
    ShowFace(Face::Normal);
}

void TfrmMain::ReportSkinError(const std::string& text) {
    if (isVisible())
        ShowErrorBox(this, QString::fromStdString(text));
    else
        PendingErrors << QString::fromStdString(text);
}
