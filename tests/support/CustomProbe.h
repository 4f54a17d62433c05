// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tests' view of the custom field window: its controls and handlers under their own names.
#include "dialogs/uCustom.h"

class TCustomProbe {
public:
    explicit TCustomProbe(TfrmCustom& window)
        : Window(window),
          Label1(window.Label1),
          edtHeight(window.edtHeight),
          Label2(window.Label2),
          edtWidth(window.edtWidth),
          Label3(window.Label3),
          edtNum(window.edtNum),
          btnOK(window.btnOK),
          btnCancel(window.btnCancel),
          Button1(window.Button1),
          Button2(window.Button2),
          Button3(window.Button3) {}

    void FormShow() { return Window.FormShow(); }
    void edtNumExit() { return Window.edtNumExit(); }
    void Button1Click() { return Window.Button1Click(); }
    void Button2Click() { return Window.Button2Click(); }
    void Button3Click() { return Window.Button3Click(); }
    bool FormClose(int result) { return Window.FormClose(result); }

    TfrmCustom& Window;
    QLabel*& Label1;
    TNumEdit*& edtHeight;
    QLabel*& Label2;
    TNumEdit*& edtWidth;
    QLabel*& Label3;
    TNumEdit*& edtNum;
    QPushButton*& btnOK;
    QPushButton*& btnCancel;
    QPushButton*& Button1;
    QPushButton*& Button2;
    QPushButton*& Button3;
};
inline TCustomProbe Probe(TfrmCustom& window) {
    return TCustomProbe(window);
}
