// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The custom field window "Custom Field": height, width and mines of the Custom level, refused
// when the field would not fit on the screen.
#include <QDialog>
#include <QSize>
#include <memory>

#include "engine/LevelPresets.h"
#include "players/uPlayer.h"

class QLabel;
class QPushButton;
class TNumEdit;

// What the window needs of the main window to test a field against the screen.
class TCustomFieldHost {
public:
    virtual ~TCustomFieldHost() = default;
    // The player whose Custom field the window shows and stores; none keeps nothing.
    virtual TPlayer* CustomPlayer() = 0;
    // The main window's whole size for a field of columns x rows as the window manager frames
    // it: the client area (with the status bar when shown), the menu bar, the title bar and the
    // borders.
    virtual QSize MainWindowSize(int columns, int rows) const = 0;
    // The size of the screen the main window is on.
    virtual QSize ScreenSize() const = 0;
};

class TfrmCustom : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCustom(TCustomFieldHost& host, QWidget* parent = nullptr);
    ~TfrmCustom() override;

    // Every way of closing (OK, Cancel, Escape, the close box) ends here.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    friend class TCustomProbe;

    QLabel* Label1 = nullptr;
    TNumEdit* edtHeight = nullptr;
    QLabel* Label2 = nullptr;
    TNumEdit* edtWidth = nullptr;
    QLabel* Label3 = nullptr;
    TNumEdit* edtNum = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* Button1 = nullptr;  // Reset to beginner
    QPushButton* Button2 = nullptr;  // Reset to intermediate
    QPushButton* Button3 = nullptr;  // Reset to expert

    void FormShow();
    void edtNumExit();
    void Button1Click() { LoadPreset(LevelPresets[LevelBeginner]); }
    void Button2Click() { LoadPreset(LevelPresets[LevelIntermediate]); }
    void Button3Click() { LoadPreset(LevelPresets[LevelExpert]); }
    // Runs however the window is being closed; false keeps it open.
    bool FormClose(int result);

    void LoadPreset(int width, int height, int mines);
    void LoadPreset(const TLevelPreset& p) { LoadPreset(p.Width, p.Height, p.Mines); }
    TCustomFieldHost& Host;
};

// "&Custom...": the window, modally; true when it closed with OK and the values were stored (the
// caller goes on with the custom level).
bool Custom1Click(TfrmCustom& form);
