// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/WaitForProgram.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <thread>

#include "platform/Process.h"

namespace {
// Swallows the input of every window of the application and holds back close requests.
class TInputBlocker : public QObject {
public:
    QList<QPointer<QWidget>> Closed;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
            case QEvent::Wheel:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::ShortcutOverride:
            case QEvent::Shortcut:
            case QEvent::ContextMenu:
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd:
            case QEvent::TabletPress:
            case QEvent::TabletMove:
            case QEvent::TabletRelease:
                return true;
            case QEvent::Close:
                if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->isWindow()) {
                    if (!Closed.contains(widget)) Closed << widget;
                    event->ignore();
                    return true;
                }
                return false;
            default:
                return false;
        }
    }
};
}  // namespace

bool RunAndWaitPainting(const std::vector<std::string>& argv) {
    const pid_t pid = StartProcess(argv);
    if (pid < 0) return false;

    TInputBlocker blocker;
    qApp->installEventFilter(&blocker);
    QEventLoop loop;
    std::thread waiter([pid, &loop] {
        WaitProcess(pid);
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    waiter.join();
    qApp->removeEventFilter(&blocker);

    // After the caller has taken what the program changed.
    for (const QPointer<QWidget>& widget : blocker.Closed)
        if (widget) QMetaObject::invokeMethod(widget, &QWidget::close, Qt::QueuedConnection);
    return true;
}
