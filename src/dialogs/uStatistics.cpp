// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/uStatistics.h"

#include <algorithm>

#include <QCoreApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidget>

#include "dialogs/StatisticsChart.h"
#include "dialogs/uHiScore.h"
#include "widgets/MessageBox.h"
#include "widgets/ShownNumbers.h"
#include "widgets/TabControl.h"

QString StatisticsText(const TLevelStats& s) {
    QString text;
    text += QCoreApplication::translate("TfrmStatistics", "Games played: %1\n")
                .arg(ShownNumber(s.Played));
    text += QCoreApplication::translate("TfrmStatistics", "Won: %1    Lost: %2\n")
                .arg(ShownNumber(s.Won), ShownNumber(s.Lost()));
    //: %1: the share of games won, in percent, with one decimal.
    text += QCoreApplication::translate("TfrmStatistics", "Win rate: %1 %\n")
                .arg(ShownFixed(s.WinRate(), 1));
    text +=
        QCoreApplication::translate("TfrmStatistics", "Current winning streak: %1    Longest: %2\n")
            .arg(ShownNumber(s.CurrentStreak), ShownNumber(s.LongestStreak));
    if (s.BestTime >= 0)
        text += QCoreApplication::translate("TfrmStatistics",
                                            "Best time: %1 seconds    Average: %2 seconds")
                    .arg(ShownNumber(s.BestTime), ShownFixed(s.AverageTime(), 1));
    else
        text += QCoreApplication::translate("TfrmStatistics", "Best time: none    Average: none");
    return text;
}

TfrmStatistics::TfrmStatistics(TPlayerList& players, QWidget* parent)
    : QDialog(parent), Players(players) {
    setObjectName(QStringLiteral("frmStatistics"));
    setWindowTitle(tr("Statistics"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    tabStats = new TTabControl(this);
    tabStats->setObjectName(QStringLiteral("tabStats"));
    for (int b = 0; b < StatBucketCount; ++b) tabStats->Tabs->addTab(tr(StatBucketName(b)));
    connect(tabStats->Tabs, &QTabBar::currentChanged, this, [this] { tabStatsChange(); });

    pnlPage = new QWidget(tabStats);
    lblFigures = new QLabel(pnlPage);
    lblFigures->setObjectName(QStringLiteral("lblFigures"));
    lblFigures->setTextInteractionFlags(Qt::TextSelectableByMouse);
    pbxChart = new TStatisticsChart(pnlPage);
    pbxChart->setObjectName(QStringLiteral("pbxChart"));
    lvGames = new QTreeWidget(pnlPage);
    lvGames->setObjectName(QStringLiteral("lvGames"));
    //: Column headers of the list of won games.
    lvGames->setHeaderLabels({tr("Game"), tr("Time"), tr("Date"), tr("3BV"), tr("3BV/s")});
    lvGames->setRootIsDecorated(false);
    lvGames->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Wide enough for every column, so the list never scrolls sideways.
    QString widest;
    for (int c = 0; c < lvGames->columnCount(); ++c) widest += lvGames->headerItem()->text(c);
    lvGames->setMinimumWidth(std::max(lvGames->fontMetrics().horizontalAdvance(
                                          QStringLiteral("Game 0000 Time 00 Sep 0000 3BV 3BV/s")),
                                      lvGames->fontMetrics().horizontalAdvance(
                                          widest + QStringLiteral(" 0000 00 Sep 0000"))) +
                             60);
    auto* page = new QGridLayout(pnlPage);
    page->setContentsMargins(6, 6, 6, 6);
    page->addWidget(lblFigures, 0, 0);
    page->addWidget(lvGames, 0, 1, 2, 1);
    page->addWidget(pbxChart, 1, 0);
    page->setColumnStretch(0, 1);
    page->setColumnStretch(1, 0);
    page->setRowStretch(1, 1);

    btnReset = new QPushButton(tr("&Reset"), this);
    btnReset->setObjectName(QStringLiteral("btnReset"));
    connect(btnReset, &QPushButton::clicked, this, [this] { btnResetClick(); });
    btnOK = new QPushButton(tr("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    resize(760, 440);
    setMinimumSize(420, 300);
}

void TfrmStatistics::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

void TfrmStatistics::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    PlaceControls();
}

void TfrmStatistics::PlaceControls() {
    const int bw = 75, bh = 25, m = 4;
    tabStats->setGeometry(m, m, width() - 2 * m, height() - bh - 3 * m - 4);
    pnlPage->setGeometry(tabStats->DisplayRect());
    btnOK->setGeometry(width() - m - bw, height() - m - bh, bw, bh);
    btnReset->setGeometry(width() - 2 * (m + bw), height() - m - bh, bw, bh);
}

void TfrmStatistics::FormShow() {
    if (const TPlayer* p = Players.CurrentPlayer)
        tabStats->SetTabIndex(StatBucketOf(p->LastSize, false, false));
    tabStatsChange();
}

void TfrmStatistics::tabStatsChange() {
    const TPlayer* p = Players.CurrentPlayer;
    const int bucket = std::max(0, tabStats->TabIndex());
    const TLevelStats stats = p ? p->Statistics.Shown(bucket) : TLevelStats{};
    lblFigures->setText(StatisticsText(stats));
    pbxChart->SetGames(stats.Games);
    lvGames->clear();
    const int n = static_cast<int>(stats.Games.size());
    // Newest first, as the player looks for the last games.
    for (int i = n - 1; i >= 0; --i) {
        const TWonGame& g = stats.Games[static_cast<std::size_t>(i)];
        auto* row = new QTreeWidgetItem(lvGames);
        row->setText(0, ShownNumber(i + 1));
        row->setText(1, ShownNumber(g.Seconds));
        row->setText(2, ScoreDateText(g.Date));
        row->setText(3, ShownNumber(g.ThreeBV));
        row->setText(4, ShownFixed(g.ThreeBVPerSecond(), 2));
        for (int c : {0, 1, 3, 4}) row->setTextAlignment(c, Qt::AlignRight);
    }
    btnReset->setEnabled(p && !stats.Empty());
}

void TfrmStatistics::btnResetClick() {
    TPlayer* p = Players.CurrentPlayer;
    const int bucket = tabStats->TabIndex();
    if (!p || bucket < 0) return;
    const QString text =
        //: %1: the player's name; %2: the tab's name (Beginner, ..., WAD).
        tr("Reset the statistics of %1 for \"%2\"?")
            .arg(QString::fromStdString(p->Name), tr(StatBucketName(bucket)));
    if (!ShowConfirmBox(this, text)) return;
    Players.ResetStatistics(*p, bucket);
    tabStatsChange();
}
