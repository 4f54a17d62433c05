// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A request to end the program from outside (SIGTERM at logout or shutdown, SIGINT, SIGHUP) ends
// it within a second, nobody being there to answer: every open menu, box and window closes, the
// main window closes like "Exit" so the current player is saved if the store allows it, and
// whatever the game would report meanwhile goes to the standard error stream instead of a box.
class QWidget;

// Takes the three signals from the start of the program on; one that comes before the message
// loop runs is acted on once it does.
void CatchTermination();
// What the signals close.
void CloseOnTermination(QWidget* mainWindow);
