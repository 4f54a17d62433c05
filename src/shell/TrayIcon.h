// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's icon in the desktop's notification area while the window is hidden there.
#include <QIcon>
#include <QObject>
#include <QString>
#include <functional>

class QSystemTrayIcon;

class TTrayIcon : public QObject {
    Q_OBJECT
public:
    explicit TTrayIcon(QObject* parent = nullptr);
    ~TTrayIcon() override;

    // Whether the desktop has a notification area to show the icon in.
    static bool Available();
    // Replaces the answer of Available (tests); an empty function asks the desktop again.
    static void SetAvailableHook(std::function<bool()> hook);

    void SetHint(const QString& hint);
    QString Hint() const { return HintText; }
    void SetIcon(const QIcon& icon);
    QIcon Icon() const { return Picture; }
    // Shows or removes the icon.
    void SetActive(bool active);
    bool Active() const { return IsActive; }

signals:
    // A click on the icon, with the button that was clicked.
    void Clicked(Qt::MouseButton button);

private:
    void MakeTray();

    QSystemTrayIcon* Tray = nullptr;  // made when the icon is first shown
    QString HintText;
    QIcon Picture;
    bool IsActive = false;
};
