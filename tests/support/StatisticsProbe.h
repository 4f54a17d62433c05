// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tests' view of the statistics window: its controls under their own names.
#include "dialogs/StatisticsChart.h"
#include "dialogs/uStatistics.h"

class TStatisticsProbe {
public:
    explicit TStatisticsProbe(TfrmStatistics& window)
        : tabStats(window.tabStats),
          lblFigures(window.lblFigures),
          pbxChart(window.pbxChart),
          lvGames(window.lvGames),
          btnReset(window.btnReset),
          btnOK(window.btnOK) {}

    TTabControl*& tabStats;
    QLabel*& lblFigures;
    TStatisticsChart*& pbxChart;
    QTreeWidget*& lvGames;
    QPushButton*& btnReset;
    QPushButton*& btnOK;
};
