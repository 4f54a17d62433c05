// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound options window "Sound": sounds on or off as a whole, and one switch per sound event.
#include <QDialog>
#include <functional>

class QCheckBox;
class QListWidget;
class QPushButton;
class TPlayer;

class TfrmSound : public QDialog {
    Q_OBJECT
public:
    // `currentPlayer` gives the player whose options are shown and stored (none: nothing is).
    explicit TfrmSound(std::function<TPlayer*()> currentPlayer, QWidget* parent = nullptr);

    // Every way of closing (OK, Escape, the close box) stores the options and ends as OK.
    void done(int result) override;
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    friend class TSoundProbe;

    void FormShow();
    void chkSoundsClick();
    void FormClose();

    QCheckBox* chkSounds = nullptr;    // "Enable sounds"
    QListWidget* clbSounds = nullptr;  // the eight events, each with its check
    QPushButton* Button1 = nullptr;    // "OK": the default and the cancel button
    std::function<TPlayer*()> CurrentPlayer;
};

// "Soun&d...": the window, modally; its result is not looked at.
void Sound1Click(TfrmSound& form);
