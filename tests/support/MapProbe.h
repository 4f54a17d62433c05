// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tests' view of the map choice window: its controls and handlers under their own names.
#include "dialogs/uMAP.h"

class TMapProbe {
public:
    explicit TMapProbe(TfrmMAP& window)
        : Window(window), lb(window.lb), Button1(window.Button1), Button2(window.Button2) {}

    void lbDblClick(QListWidgetItem* item) { return Window.lbDblClick(item); }
    int FormClose(int result) { return Window.FormClose(result); }

    TfrmMAP& Window;
    QListWidget*& lb;
    QPushButton*& Button1;
    QPushButton*& Button2;
};
inline TMapProbe Probe(TfrmMAP& window) {
    return TMapProbe(window);
}
