// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tests' view of the best times window: its controls and handlers under their own names.
#include "dialogs/uHiScore.h"

class TScoreProbe {
public:
    explicit TScoreProbe(TfrmScore& window)
        : Window(window),
          Players(window.Players),
          tabScore(window.tabScore),
          pbxScore(window.pbxScore),
          Label1(window.Label1),
          cmbPlayer(window.cmbPlayer),
          btnOK(window.btnOK) {}

    void FormShow() { return Window.FormShow(); }
    void tabScoreChange() { return Window.tabScoreChange(); }
    void cmbPlayerChange() { return Window.cmbPlayerChange(); }

    TfrmScore& Window;
    TPlayerList*& Players;
    TTabControl*& tabScore;
    QWidget*& pbxScore;
    QLabel*& Label1;
    QComboBox*& cmbPlayer;
    QPushButton*& btnOK;
};
inline TScoreProbe Probe(TfrmScore& window) {
    return TScoreProbe(window);
}
