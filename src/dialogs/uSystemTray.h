// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tray options window "System tray options": the tray icon, whether its hint shows the state
// of the game, and whether a right click on it ends the game.
#include <QDialog>
#include <QString>
#include <functional>

#include "players/uPlayer.h"

class QCheckBox;
class QFileDialog;
class QGroupBox;
class QLabel;
class QPushButton;

class TfrmSystemtray : public QDialog {
    Q_OBJECT
public:
    // currentPlayer gives the player whose options the window shows and stores.
    explicit TfrmSystemtray(std::function<TPlayer*()> currentPlayer, QWidget* parent = nullptr);
    ~TfrmSystemtray() override;

    // Every way of closing (OK, Enter, Escape, the close box) ends here.
    void done(int result) override;

    // The open-file dialog's choices, executables and libraries first.
    static QStringList IconFileFilters();

protected:
    void showEvent(QShowEvent* event) override;

private:
    friend class TSystemtrayProbe;

    QFileDialog* IconDialog();
    void FormShow();
    void chkDefaultIconClick();
    void btnBrowseClick();
    void UpdateIconPreview();
    // Stores the check boxes in the player however the window is closed.
    void FormClose();

    QGroupBox* GroupBox1 = nullptr;
    QCheckBox* chkDefaultIcon = nullptr;
    QLabel* Image1 = nullptr;
    QPushButton* btnBrowse = nullptr;
    QLabel* lblModule = nullptr;
    QCheckBox* chkDisplayStatus = nullptr;
    QCheckBox* chkRightClose = nullptr;
    QPushButton* Button1 = nullptr;  // OK
    // The file dialog of "Browse...", made on first use (IconDialog); null until then.
    QFileDialog* OD = nullptr;

    TPlayer& Player();
    // Shows the file's first icon, or the program's when it has none; true when it had one.
    bool ShowIcon(const QString& fileName);
    // lblModule: `shown` (the path or its file name) on one line, shortened in its middle when
    // long, the note of a file without an icon below it; the whole path in the tooltip.
    void ShowModule(const QString& path, const QString& shown, bool hasIcon);
    std::function<TPlayer*()> CurrentPlayer;
    TPlayer NoPlayer{std::string()};  // stands in while nobody plays; never stored
};

// "System &tray...": the window, modally.
void Systemtray1Click(TfrmSystemtray& form);
