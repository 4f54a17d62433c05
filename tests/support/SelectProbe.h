// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tests' view of the player selection window: its controls and handlers under their own names.
#include "dialogs/uSelect.h"

class TSelectProbe {
public:
    explicit TSelectProbe(TfrmSelect& window)
        : Window(window),
          cmbPlayer(window.cmbPlayer),
          btnOK(window.btnOK),
          Button1(window.Button1),
          Button2(window.Button2) {}

    void FormShow() { return Window.FormShow(); }
    void Button1Click() { return Window.Button1Click(); }
    bool FormClose(int result) { return Window.FormClose(result); }

    TfrmSelect& Window;
    QComboBox*& cmbPlayer;
    QPushButton*& btnOK;
    QPushButton*& Button1;
    QPushButton*& Button2;
};
inline TSelectProbe Probe(TfrmSelect& window) {
    return TSelectProbe(window);
}
