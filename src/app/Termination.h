// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A request to end the program from outside (SIGTERM at logout or shutdown, SIGINT, SIGHUP)
// closes the main window like "Exit", so the current player is saved rather than lost.
class QWidget;

void CloseOnTermination(QWidget* mainWindow);
