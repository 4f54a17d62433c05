// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A status bar of fixed-width text panels in the classic sunken look, without a size grip.
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>
#include <vector>

class TStatusBar : public QWidget {
public:
    explicit TStatusBar(QWidget* parent = nullptr);

    struct TPanel {
        int Width = 50;
        QString Text;
    };

    void SetPanels(std::vector<TPanel> panels);
    int PanelCount() const { return static_cast<int>(Panels.size()); }
    QString PanelText(int index) const;
    void SetPanelText(int index, const QString& text);
    // Where panel `index` writes its text: inside its sunken edge, after a small indent.
    QRect TextRect(int index) const;
    // The font panel `index` writes its text in: the bar's own, condensed just enough for a text
    // wider than TextRect to fit (down to half the bar font's stretch), so that a long text or
    // translation is narrowed rather than cut.
    QFont TextFont(int index) const;
    // The background of the bar and its panels.
    void SetColor(const QColor& color);
    const QColor& Color() const { return Background; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::vector<TPanel> Panels;
    QColor Background;
};
