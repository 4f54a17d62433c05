// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/DialogFrame.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

#include "widgets/BevelPanel.h"

QFont DialogFont() {
    // Sized to the metrics the layout was drawn for (a label of 32 pixels holds "Player:").
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    font.setStretch(90);
    return font;
}

void SetUpPlayersDialog(QDialog& dialog, const char* objectName, const QString& title, int width,
                        int height) {
    dialog.setObjectName(QString::fromLatin1(objectName));
    dialog.setWindowTitle(title);
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint);
    dialog.setFont(DialogFont());
    dialog.setPalette(QPalette(Classic::BtnFace));
    dialog.setFixedSize(width, height);
}

void CentreOnScreen(QWidget& w) {
    const QScreen* display = w.screen() ? w.screen() : QGuiApplication::primaryScreen();
    if (!display) return;
    const QRect area = display->geometry();
    const QRect frame = w.frameGeometry();
    w.move(area.left() + (area.width() - frame.width()) / 2,
           area.top() + (area.height() - frame.height()) / 2);
}
