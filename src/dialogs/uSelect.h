// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player selection window "Select player": pick a listed player, type a new name, or delete
// a player.
#include <QDialog>
#include <functional>
#include <string>

#include "players/PlayerList.h"

class QComboBox;
class QPushButton;

// Makes the named player current and applies it to the main window; false when the name selects
// nobody. Failures are thrown.
using TSelectPlayer = std::function<bool(const std::string& name)>;

class TfrmSelect : public QDialog {
    Q_OBJECT
public:
    TfrmSelect(TPlayerList& players, TSelectPlayer selectPlayer, QWidget* parent = nullptr);

    // Every way of closing (OK, Cancel, Escape, the close box) ends here.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    friend class TSelectProbe;

    void FormShow();
    void Button1Click();
    // Runs however the window is being closed; false keeps it open.
    bool FormClose(int result);

    QComboBox* cmbPlayer = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* Button1 = nullptr;  // Delete
    QPushButton* Button2 = nullptr;  // Cancel
    TPlayerList& Players;
    TSelectPlayer SelectPlayer;
};

// "Change &player...": the window, modally. Also run once at the first activation of the main
// window when no last player was stored.
void Changeplayer1Click(TfrmSelect& form);
