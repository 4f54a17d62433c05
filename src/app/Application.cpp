// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Application.h"

#include <exception>

#include "shell/ProgramIcon.h"
#include "widgets/MessageBox.h"

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // The display name stays unset so that window captions read exactly as the game sets them.
    setApplicationName("Kestrove 2000");
    setWindowIcon(ProgramIcon());
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ShowException(QString::fromUtf8(e.what()));
    } catch (...) {
        ShowException(QCoreApplication::translate("TApplication", "An unexpected error occurred."));
    }
    return false;
}

void TApplication::ShowException(const QString& message) {
    // Through the game's one message-box seam, so tests can answer it.
    ShowErrorBox(activeWindow(), message);
}
