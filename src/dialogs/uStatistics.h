// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window "Statistics": the current player's figures, one page per level (and the pages of
// replayed boards and map games), with the picture of the won games and their list, and the
// reset of a page after a confirmation.
#include <QDialog>
#include <QString>

#include "players/PlayerList.h"

class QLabel;
class QPushButton;
class QTreeWidget;
class TStatisticsChart;
class TTabControl;

// The figures of a page as the window shows them, one line each.
QString StatisticsText(const TLevelStats& stats);

class TfrmStatistics : public QDialog {
    Q_OBJECT
public:
    explicit TfrmStatistics(TPlayerList& players, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class TStatisticsProbe;

    void FormShow();
    void tabStatsChange();
    void btnResetClick();
    void PlaceControls();

    TPlayerList& Players;
    TTabControl* tabStats = nullptr;
    QWidget* pnlPage = nullptr;
    QLabel* lblFigures = nullptr;
    TStatisticsChart* pbxChart = nullptr;
    QTreeWidget* lvGames = nullptr;
    QPushButton* btnReset = nullptr;
    QPushButton* btnOK = nullptr;
};
