#include "window/uStatusBar.h"

#include <QPainter>

#include "window/uBevelPanel.h"

TStatusBar::TStatusBar(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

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
}

void TStatusBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Classic::BtnFace);
    painter.setPen(Qt::black);
    int x = 0;
    for (const TPanel& panel : Panels) {
        // Panels stand two pixels apart, each framed by a one-pixel sunken edge.
        QRect r(x, 2, panel.Width - 2, height() - 2);
        x += panel.Width;
        if (r.width() <= 0) continue;
        r = Frame3D(painter, r, Classic::BtnShadow, Classic::BtnHighlight, 1);
        painter.save();
        painter.setClipRect(r);
        painter.drawText(r.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, panel.Text);
        painter.restore();
    }
}
