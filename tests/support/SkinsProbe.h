// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tests' view of the skins window: its controls, what it is shown with, and its filling.
#include "dialogs/uSkins.h"

class TSkinsProbe {
public:
    explicit TSkinsProbe(TfrmSkins& window)
        : Window(window),
          cmbSkins(window.cmbSkins),
          btnOK(window.btnOK),
          Button1(window.Button1),
          SkinsDirs(window.SkinsDirs),
          SkinName(window.SkinName) {}

    void FormShow() { Window.FormShow(); }

    TfrmSkins& Window;
    QComboBox*& cmbSkins;
    QPushButton*& btnOK;
    QPushButton*& Button1;
    std::vector<std::string>& SkinsDirs;
    std::string& SkinName;
};
inline TSkinsProbe Probe(TfrmSkins& window) {
    return TSkinsProbe(window);
}
