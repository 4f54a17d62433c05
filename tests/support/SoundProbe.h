// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tests' view of the sound options window: its controls and handlers under their own names.
#include "dialogs/SoundOptions.h"

class TSoundProbe {
public:
    explicit TSoundProbe(TfrmSound& window)
        : Window(window),
          chkSounds(window.chkSounds),
          clbSounds(window.clbSounds),
          Button1(window.Button1) {}

    void FormShow() { return Window.FormShow(); }
    void chkSoundsClick() { return Window.chkSoundsClick(); }
    void FormClose() { return Window.FormClose(); }

    TfrmSound& Window;
    QCheckBox*& chkSounds;
    QListWidget*& clbSounds;
    QPushButton*& Button1;
};
inline TSoundProbe Probe(TfrmSound& window) {
    return TSoundProbe(window);
}
