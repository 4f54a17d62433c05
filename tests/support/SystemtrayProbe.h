// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tests' view of the tray options window: its controls and handlers under their own names.
#include "dialogs/uSystemTray.h"

class TSystemtrayProbe {
public:
    explicit TSystemtrayProbe(TfrmSystemtray& window)
        : Window(window),
          GroupBox1(window.GroupBox1),
          chkDefaultIcon(window.chkDefaultIcon),
          Image1(window.Image1),
          btnBrowse(window.btnBrowse),
          lblModule(window.lblModule),
          chkDisplayStatus(window.chkDisplayStatus),
          chkRightClose(window.chkRightClose),
          Button1(window.Button1),
          OD(window.OD) {}

    QFileDialog* IconDialog() { return Window.IconDialog(); }
    void FormShow() { return Window.FormShow(); }
    void chkDefaultIconClick() { return Window.chkDefaultIconClick(); }
    void btnBrowseClick() { return Window.btnBrowseClick(); }
    void UpdateIconPreview() { return Window.UpdateIconPreview(); }
    void FormClose() { return Window.FormClose(); }

    TfrmSystemtray& Window;
    QGroupBox*& GroupBox1;
    QCheckBox*& chkDefaultIcon;
    QLabel*& Image1;
    QPushButton*& btnBrowse;
    QLabel*& lblModule;
    QCheckBox*& chkDisplayStatus;
    QCheckBox*& chkRightClose;
    QPushButton*& Button1;
    QFileDialog*& OD;
};
inline TSystemtrayProbe Probe(TfrmSystemtray& window) {
    return TSystemtrayProbe(window);
}
