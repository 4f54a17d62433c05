#include "shell/TrayIcon.h"

#include <QSystemTrayIcon>

namespace {
std::function<bool()>& AvailableHook() {
    static std::function<bool()> hook;
    return hook;
}
}  // namespace

TTrayIcon::TTrayIcon(QObject* parent) : QObject(parent), Tray(new QSystemTrayIcon(this)) {
    Tray->setObjectName(QStringLiteral("trayicon"));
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
    Tray->setToolTip(hint);
}

void TTrayIcon::SetIcon(const QIcon& icon) {
    Picture = icon;
    Tray->setIcon(icon);
}

void TTrayIcon::SetActive(bool active) {
    IsActive = active;
    Tray->setVisible(active);
}
