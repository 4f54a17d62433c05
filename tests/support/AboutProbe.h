// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tests' view of the About window: its controls and handlers under their own names.
#include "dialogs/uAbout.h"

class TAboutProbe {
public:
    explicit TAboutProbe(TfrmAbout& window)
        : Window(window),
          Image1(window.Image1),
          ListBox1(window.ListBox1),
          Button1(window.Button1) {}

    void FormCreate() { return Window.FormCreate(); }

    TfrmAbout& Window;
    QLabel*& Image1;
    QListWidget*& ListBox1;
    QPushButton*& Button1;
};
inline TAboutProbe Probe(TfrmAbout& window) {
    return TAboutProbe(window);
}
