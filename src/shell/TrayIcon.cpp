// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TrayIcon.h"

#include <QSystemTrayIcon>

namespace {
std::function<bool()>& AvailableHook() {
    static std::function<bool()> hook;
    return hook;
}
}  // namespace

TTrayIcon::TTrayIcon(QObject* parent) : QObject(parent) {}

void TTrayIcon::MakeTray() {
    // Made when first shown: asking the desktop for its notification area goes over the session
    // bus, which the start-up of the game need not wait for.
    Tray = new QSystemTrayIcon(this);
    Tray->setObjectName(QStringLiteral("trayicon"));
    Tray->setToolTip(HintText);
    Tray->setIcon(Picture);
    // Queued: a click handler that removes the icon must not do so inside the icon's own mouse
    // event.
    connect(
        Tray, &QSystemTrayIcon::activated, this,
        [this](QSystemTrayIcon::ActivationReason why) {
            switch (why) {
                case QSystemTrayIcon::Context:
                    emit Clicked(Qt::RightButton);
                    break;
                case QSystemTrayIcon::MiddleClick:
                    emit Clicked(Qt::MiddleButton);
                    break;
                case QSystemTrayIcon::Trigger:
                case QSystemTrayIcon::DoubleClick:
                    emit Clicked(Qt::LeftButton);
                    break;
                case QSystemTrayIcon::Unknown:
                    break;
            }
        },
        Qt::QueuedConnection);
}

TTrayIcon::~TTrayIcon() = default;

bool TTrayIcon::Available() {
    if (const auto& hook = AvailableHook()) return hook();
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TTrayIcon::SetAvailableHook(std::function<bool()> hook) {
    AvailableHook() = std::move(hook);
}

void TTrayIcon::SetHint(const QString& hint) {
    HintText = hint;
    if (Tray) Tray->setToolTip(hint);
}

void TTrayIcon::SetIcon(const QIcon& icon) {
    Picture = icon;
    if (Tray) Tray->setIcon(icon);
}

void TTrayIcon::SetActive(bool active) {
    IsActive = active;
    if (!Tray && !active) return;
    if (!Tray) MakeTray();
    Tray->setVisible(active);
}
