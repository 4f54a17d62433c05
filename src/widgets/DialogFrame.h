// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game's smaller windows share: their font, their frame and their place on the screen.
#include <QFont>

class QDialog;
class QString;
class QWidget;

// The font of the players' windows.
QFont DialogFont();
// The common frame of the players' windows: fixed size, title and close box only, classic grey.
void SetUpPlayersDialog(QDialog& dialog, const char* objectName, const QString& title, int width,
                        int height);
// Moves the window to the middle of its screen.
void CentreOnScreen(QWidget& window);
