// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture of a bucket's won games: each game a point of its time (left axis, seconds) and of
// its 3BV/s (right axis), in the order they were won, the best time marked. Everything is
// measured from the widget's size and font, so it reads at any size.
#include <QWidget>
#include <vector>

#include "players/Statistics.h"

class QPainter;

// Draws the picture into rect.
void DrawStatisticsChart(QPainter& painter, const QRect& rect, const std::vector<TWonGame>& games);

class TStatisticsChart : public QWidget {
    Q_OBJECT
public:
    explicit TStatisticsChart(QWidget* parent = nullptr);
    void SetGames(std::vector<TWonGame> games);
    const std::vector<TWonGame>& Games() const { return Shown; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::vector<TWonGame> Shown;
};
