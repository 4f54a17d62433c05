// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object. Handlers report their own errors at their edge (widgets/HandlerGuard.h);
// whatever still reaches the event dispatch ends here, in one error box, and the program goes on.
#include <QApplication>

class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    // Shows the error box for a failure raised in a handler.
    static void ShowException(const QString& message);
};
