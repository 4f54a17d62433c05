// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help text in a window of the game's own, for a desktop that cannot show it: the whole text,
// read-only and scrollable, with a find box (Ctrl+F; Enter or F3 finds the next place, with Shift
// the one before); Escape closes the window.
#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

class TfrmHelp : public QDialog {
    Q_OBJECT
public:
    explicit TfrmHelp(QWidget* parent = nullptr);
    ~TfrmHelp() override;

    // Reads the file and shows its text from the top; false, showing nothing new, when it cannot
    // be read.
    bool LoadText(const QString& fileName);
    // Shows the find box with its text selected, and the keyboard in it.
    void ShowFind();
    // The next (or, backwards, the previous) place of the find box's text after (before) the
    // selection, around the end of the text; false when the text holds none.
    bool FindNext(bool backwards = false);

    QPlainTextEdit* memText = nullptr;
    QWidget* pnlFind = nullptr;
    QLineEdit* edtFind = nullptr;
    QLabel* lblFound = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Finds from the start of the selection, so that typing widens the match in place.
    void FindAsTyped();
    bool Find(bool backwards, bool fromSelectionStart);
};
