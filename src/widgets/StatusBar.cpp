// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/StatusBar.h"

#include <QFontMetrics>
#include <QPainter>

#include "widgets/BevelPanel.h"
#include "widgets/WidgetAccessible.h"

TStatusBar::TStatusBar(QWidget* parent) : QWidget(parent), Background(Classic::BtnFace) {
    setFocusPolicy(Qt::NoFocus);
    InstallWidgetAccessibility();
}

void TStatusBar::SetPanels(std::vector<TPanel> panels) {
    Panels = std::move(panels);
    update();
}

QString TStatusBar::PanelText(int index) const {
    return index >= 0 && index < PanelCount() ? Panels[index].Text : QString();
}

void TStatusBar::SetPanelText(int index, const QString& text) {
    if (index < 0 || index >= PanelCount() || Panels[index].Text == text) return;
    Panels[index].Text = text;
    update();
    SendNameChanged(*this, index);
}

// Panels stand two pixels apart, each framed by a one-pixel sunken edge.
static QRect PanelRect(int left, int width, int height) {
    return QRect(left, 2, width - 2, height - 2);
}
static QRect InsideEdge(const QRect& panel) {
    return panel.adjusted(1, 1, -1, -1);
}

QRect TStatusBar::TextRect(int index) const {
    if (index < 0 || index >= PanelCount()) return {};
    int x = 0;
    for (int i = 0; i < index; ++i) x += Panels[i].Width;
    return InsideEdge(PanelRect(x, Panels[index].Width, height())).adjusted(2, 0, 0, 0);
}

QFont TStatusBar::TextFont(int index) const {
    QFont narrowed = font();
    const QString text = PanelText(index);
    const int room = TextRect(index).width();
    const int needed = QFontMetrics(narrowed).horizontalAdvance(text);
    if (text.isEmpty() || room <= 0 || needed <= room) return narrowed;
    const int stretch = narrowed.stretch() > 0 ? narrowed.stretch() : int(QFont::Unstretched);
    // The advance shrinks about in proportion to the stretch, but hinting rounds it: start from
    // the proportional stretch and step down until the text fits.
    for (int s = stretch * room / needed; s >= stretch / 2; --s) {
        narrowed.setStretch(s);
        if (QFontMetrics(narrowed).horizontalAdvance(text) <= room) break;
    }
    return narrowed;
}

void TStatusBar::SetColor(const QColor& color) {
    if (color == Background) return;
    Background = color;
    update();
}

void TStatusBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Background);
    // Black text, unless a skin made the bar too dark to read it.
    painter.setPen(qGray(Background.rgb()) < 96 ? Qt::white : Qt::black);
    int x = 0;
    for (int i = 0; i < PanelCount(); ++i) {
        const QRect panel = PanelRect(x, Panels[i].Width, height());
        x += Panels[i].Width;
        if (panel.width() <= 0) continue;
        Frame3D(painter, panel, Classic::BtnShadow, Classic::BtnHighlight, 1);
        painter.save();
        painter.setClipRect(InsideEdge(panel));
        painter.setFont(TextFont(i));
        painter.drawText(TextRect(i), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         Panels[i].Text);
        painter.restore();
    }
}
