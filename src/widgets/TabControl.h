// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A tab control: a row of tabs over one display area that every tab shares.
#include <QRect>
#include <QWidget>

class QTabBar;

class TTabControl : public QWidget {
    Q_OBJECT
public:
    explicit TTabControl(QWidget* parent = nullptr);
    QTabBar* Tabs = nullptr;
    int TabIndex() const;
    void SetTabIndex(int index);
    // The area below the tabs, inside the frame, in the control's coordinates.
    QRect DisplayRect() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
};
