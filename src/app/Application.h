#pragma once
// The application object: whatever a handler throws ends in one error box, and the program
// goes on.
#include <QApplication>

class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    // Shows the error box for a failure raised in a handler.
    static void ShowException(const QString& message);
};
