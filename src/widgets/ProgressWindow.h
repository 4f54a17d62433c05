// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The progress of a long command over the players (an import or an export): a window that
// appears only once the command has taken longer than a moment, counts the players and offers
// Cancel. While it is shown it keeps itself painted and is the only window that takes input.
#include <QDialog>
#include <QElapsedTimer>
#include <chrono>

class QLabel;
class QProgressBar;
class QPushButton;

class TProgressWindow : public QDialog {
    Q_OBJECT

public:
    // How long a command runs before its window appears; tests make it 0.
    static inline std::chrono::milliseconds DefaultDelay{500};

    // action: what runs, as the window's first line ("Importing players").
    TProgressWindow(QWidget* parent, const QString& action);

    // done of total players; false once Cancel was pressed. Shows the window when the delay has
    // passed since it was made.
    bool Step(int done, int total);
    bool Cancelled() const { return WasCancelled; }

    QLabel* lblCount;
    QProgressBar* pbProgress;
    QPushButton* btnCancel;

private:
    QElapsedTimer Clock;
    std::chrono::milliseconds Delay = DefaultDelay;
    qint64 LastPaint = -1;
    bool WasCancelled = false;
};
