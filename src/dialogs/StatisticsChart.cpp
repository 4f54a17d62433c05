// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/StatisticsChart.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "widgets/ShownNumbers.h"

namespace {
// A round step of about range / 5: 1, 2 or 5 times a power of ten.
double NiceStep(double range) {
    if (range <= 0) return 1;
    const double raw = range / 5;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double f : {1.0, 2.0, 5.0})
        if (raw <= f * power) return f * power;
    return 10 * power;
}

QString TickText(double v, double step) {
    return step < 1 ? ShownFixed(v, step < 0.1 ? 2 : 1) : ShownFixed(v, 0);
}

const QColor TimeColour(0, 0, 170);
const QColor RateColour(190, 0, 0);
}  // namespace

void DrawStatisticsChart(QPainter& painter, const QRect& rect, const std::vector<TWonGame>& games) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(rect, Qt::white);
    const QFontMetrics fm = painter.fontMetrics();
    const int lineH = fm.height();
    const int numW = fm.horizontalAdvance(QStringLiteral("00000"));
    const QRect plot =
        rect.adjusted(numW + lineH + 8, 2 * lineH, -(numW + lineH + 8), -(2 * lineH + 10));
    painter.setPen(Qt::black);
    if (games.empty() || plot.width() < 20 || plot.height() < 20) {
        painter.drawText(rect, Qt::AlignCenter,
                         QCoreApplication::translate("TStatisticsChart", "No game won yet"));
        painter.restore();
        return;
    }
    double maxTime = 1, maxRate = 0.1;
    std::size_t best = 0;
    for (std::size_t i = 0; i < games.size(); ++i) {
        maxTime = std::max<double>(maxTime, games[i].Seconds);
        maxRate = std::max(maxRate, games[i].ThreeBVPerSecond());
        if (games[i].Seconds < games[best].Seconds) best = i;
    }
    const double timeStep = NiceStep(maxTime), rateStep = NiceStep(maxRate);
    const double timeTop = std::ceil(maxTime / timeStep) * timeStep;
    const double rateTop = std::ceil(maxRate / rateStep) * rateStep;
    const std::size_t n = games.size();
    const auto xOf = [&](std::size_t i) {
        // The first and last points stand clear of the axes.
        const double inset = std::min(plot.width() / 10.0, lineH * 0.75);
        return n == 1 ? plot.center().x()
                      : plot.left() + inset +
                            (plot.width() - 2 * inset) * static_cast<double>(i) / double(n - 1);
    };
    const auto yOf = [&](double v, double top) { return plot.bottom() - plot.height() * v / top; };

    // Grid, axes and their numbers.
    painter.setPen(QPen(QColor(220, 220, 220), 1));
    for (double v = timeStep; v <= timeTop + 1e-9; v += timeStep)
        painter.drawLine(QPointF(plot.left(), yOf(v, timeTop)),
                         QPointF(plot.right(), yOf(v, timeTop)));
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    painter.drawLine(plot.bottomRight(), plot.topRight());
    painter.setPen(TimeColour);
    for (double v = 0; v <= timeTop + 1e-9; v += timeStep) {
        const double y = yOf(v, timeTop);
        painter.drawLine(QPointF(plot.left() - 4, y), QPointF(plot.left(), y));
        painter.drawText(QRectF(plot.left() - numW - 6, y - lineH / 2.0, numW, lineH),
                         Qt::AlignRight | Qt::AlignVCenter, TickText(v, timeStep));
    }
    painter.setPen(RateColour);
    for (double v = 0; v <= rateTop + 1e-9; v += rateStep) {
        const double y = yOf(v, rateTop);
        painter.drawLine(QPointF(plot.right(), y), QPointF(plot.right() + 4, y));
        painter.drawText(QRectF(plot.right() + 6, y - lineH / 2.0, numW, lineH),
                         Qt::AlignLeft | Qt::AlignVCenter, TickText(v, rateStep));
    }
    painter.setPen(Qt::black);
    const double gameStep = std::max(1.0, NiceStep(double(n)));
    for (double g = 1; g <= double(n); g += gameStep) {
        const double x = xOf(static_cast<std::size_t>(g) - 1);
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 4));
        painter.drawText(QRectF(x - numW, plot.bottom() + 5, 2 * numW, lineH), Qt::AlignCenter,
                         ShownFixed(g, 0));
    }
    painter.drawText(QRect(plot.left(), plot.bottom() + lineH + 6, plot.width(), lineH),
                     Qt::AlignCenter,
                     QCoreApplication::translate("TStatisticsChart", "Won games, oldest first"));
    painter.setPen(TimeColour);
    painter.drawText(QRect(rect.left() + 2, rect.top() + 2, rect.width() / 2, lineH), Qt::AlignLeft,
                     QCoreApplication::translate("TStatisticsChart", "\u25CF Time (seconds)"));
    painter.setPen(RateColour);
    painter.drawText(QRect(rect.center().x(), rect.top() + 2, rect.width() / 2 - 2, lineH),
                     Qt::AlignRight,
                     QCoreApplication::translate("TStatisticsChart", "3BV/s \u25A0"));

    // The points: times as discs, 3BV/s as squares, both the size of a few pixels of the font.
    const double r = std::max(2.0, lineH / 6.0);
    painter.setPen(Qt::NoPen);
    for (std::size_t i = 0; i < n; ++i) {
        const double x = xOf(i);
        painter.setBrush(RateColour);
        painter.drawRect(
            QRectF(x - r, yOf(games[i].ThreeBVPerSecond(), rateTop) - r, 2 * r, 2 * r));
        painter.setBrush(TimeColour);
        painter.drawEllipse(QPointF(x, yOf(games[i].Seconds, timeTop)), r, r);
    }
    // The best time: a ring around its point and its figure beside it.
    const QPointF bestAt(xOf(best), yOf(games[best].Seconds, timeTop));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 140, 0), std::max(1.5, r / 2)));
    painter.drawEllipse(bestAt, 3 * r, 3 * r);
    const QString bestText = QCoreApplication::translate("TStatisticsChart", "Best %1 s")
                                 .arg(ShownNumber(games[best].Seconds));
    const int tw = fm.horizontalAdvance(bestText);
    double tx = bestAt.x() + 3 * r + 2;
    if (tx + tw > plot.right()) tx = bestAt.x() - 3 * r - 2 - tw;
    painter.drawText(QPointF(tx, std::max<double>(plot.top() + fm.ascent(), bestAt.y() - 3 * r)),
                     bestText);
    painter.restore();
}

TStatisticsChart::TStatisticsChart(QWidget* parent) : QWidget(parent) {
    // A chart, like the field, is a picture: under a right-to-left language the oldest game stays
    // on the left, the time's axis too, and its labels are not turned around.
    setLayoutDirection(Qt::LeftToRight);
    setMinimumSize(240, 140);
}

void TStatisticsChart::SetGames(std::vector<TWonGame> games) {
    Shown = std::move(games);
    update();
}

void TStatisticsChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A painter takes the application's direction, not the widget's.
    painter.setLayoutDirection(layoutDirection());
    DrawStatisticsChart(painter, rect(), Shown);
}
