// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/WidgetAccessible.h"

#include <QAccessibleWidget>
#include <QTabBar>

#include "widgets/BevelPanel.h"
#include "widgets/StatusBar.h"
#include "widgets/TabControl.h"

namespace {
// A pane: its own name, or the name of the page it shows (a tab control).
class TPaneAccessible : public QAccessibleWidget {
public:
    explicit TPaneAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Pane) {}

    QString text(QAccessible::Text t) const override {
        QString own = QAccessibleWidget::text(t);
        if (t != QAccessible::Name || !own.isEmpty()) return own;
        if (const auto* tabs = qobject_cast<const TTabControl*>(widget()))
            return tabs->Tabs->tabText(tabs->TabIndex()).remove(QLatin1Char('&'));
        return own;
    }
};

class TStatusBarAccessible;

// One panel of the status bar, named by its text.
class TPanelAccessible : public QAccessibleInterface {
public:
    TPanelAccessible(const TStatusBarAccessible& bar, int index) : Bar(bar), Index(index) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }

private:
    const TStatusBarAccessible& Bar;
    const int Index;
};

// The status bar and its panels; a panel's interface is made when first asked for.
class TStatusBarAccessible : public QAccessibleWidget {
public:
    explicit TStatusBarAccessible(QWidget* bar) : QAccessibleWidget(bar, QAccessible::StatusBar) {}
    ~TStatusBarAccessible() override { Forget(); }

    const TStatusBar& Bar() const { return *static_cast<const TStatusBar*>(widget()); }
    int childCount() const override { return Bar().PanelCount(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        if (Panels.size() != childCount()) {
            Forget();
            Panels.fill(0, childCount());
        }
        if (!Panels[index])
            Panels[index] =
                QAccessible::registerAccessibleInterface(new TPanelAccessible(*this, index));
        return QAccessible::accessibleInterface(Panels[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
        return Panels.indexOf(id);
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
        for (int i = 0; i < childCount(); ++i)
            if (Bar().TextRect(i).adjusted(-3, -1, 1, 1).contains(local)) return child(i);
        return nullptr;
    }

private:
    void Forget() const {
        for (const QAccessible::Id id : std::exchange(Panels, {}))
            if (id) QAccessible::deleteAccessibleInterface(id);
    }
    mutable QList<QAccessible::Id> Panels;
};

bool TPanelAccessible::isValid() const {
    return Bar.isValid() && Index < Bar.childCount();
}
QWindow* TPanelAccessible::window() const {
    return Bar.window();
}
QAccessibleInterface* TPanelAccessible::parent() const {
    return const_cast<TStatusBarAccessible*>(&Bar);
}
QString TPanelAccessible::text(QAccessible::Text t) const {
    return t == QAccessible::Name ? Bar.Bar().PanelText(Index) : QString();
}
QRect TPanelAccessible::rect() const {
    const QRect area = Bar.Bar().TextRect(Index);
    return QRect(Bar.Bar().mapToGlobal(area.topLeft()), area.size());
}

QAccessibleInterface* WidgetFactory(const QString&, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    QWidget* widget = static_cast<QWidget*>(object);
    if (dynamic_cast<TStatusBar*>(widget)) return new TStatusBarAccessible(widget);
    if (dynamic_cast<TBevelPanel*>(widget) || dynamic_cast<TTabControl*>(widget))
        return new TPaneAccessible(widget);
    return nullptr;
}
}  // namespace

void InstallWidgetAccessibility() {
    static const bool installed = (QAccessible::installFactory(&WidgetFactory), true);
    (void)installed;
}

namespace {
std::function<void(QAccessibleEvent&)>& Watch() {
    static std::function<void(QAccessibleEvent&)> watch;
    return watch;
}
}  // namespace

bool ReaderListening() {
    return Watch() || QAccessible::isActive();
}

void SendAccessible(QAccessibleEvent& event) {
    if (Watch()) Watch()(event);
    QAccessible::updateAccessibility(&event);
}

void SetAccessibleWatch(std::function<void(QAccessibleEvent&)> watch) {
    Watch() = std::move(watch);
}

void SendNameChanged(QWidget& widget, int index) {
    if (!ReaderListening()) return;
    QAccessibleEvent changed(&widget, QAccessible::NameChanged);
    changed.setChild(index);
    SendAccessible(changed);
}
