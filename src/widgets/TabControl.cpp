// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/TabControl.h"

#include <QPainter>
#include <QTabBar>

#include "widgets/BevelPanel.h"
#include "widgets/WidgetAccessible.h"

namespace {
constexpr int TabBarHeight = 22;
}  // namespace

TTabControl::TTabControl(QWidget* parent) : QWidget(parent), Tabs(new QTabBar(this)) {
    Tabs->setObjectName(QStringLiteral("Tabs"));
    Tabs->setDrawBase(false);
    Tabs->setExpanding(false);
    Tabs->setFocusPolicy(Qt::TabFocus);
    InstallWidgetAccessibility();
    // The control is named for the page it shows.
    connect(Tabs, &QTabBar::currentChanged, this, [this] { SendNameChanged(*this); });
}

int TTabControl::TabIndex() const {
    return Tabs->currentIndex();
}
void TTabControl::SetTabIndex(int index) {
    Tabs->setCurrentIndex(index);
}

QRect TTabControl::DisplayRect() const {
    return QRect(4, TabBarHeight + 2, width() - 8, height() - TabBarHeight - 6);
}

void TTabControl::resizeEvent(QResizeEvent*) {
    Tabs->setGeometry(2, 0, width() - 4, TabBarHeight);
}

void TTabControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect frame(0, TabBarHeight, width(), height() - TabBarHeight);
    const QRect inner = Frame3D(painter, frame, Classic::BtnHighlight, Classic::DarkShadow, 1);
    Frame3D(painter, inner, Classic::BtnFace, Classic::BtnShadow, 1);
}
