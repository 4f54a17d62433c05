// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A shown main window on the offscreen platform, with every message box answered by a recorder.
#include <QStringList>
#include <QtTest/QtTest>
#include <memory>

#include "MainWindowProbe.h"
#include "StoreSeed.h"
#include "widgets/MessageBox.h"

struct TShownWindow {
    QStringList Messages;
    std::unique_ptr<TMainWindowProbe> Form;

    TShownWindow() {
        SetMessageBoxHook([this](TMessageKind, QWidget*, const QString&, const QString& text) {
            Messages << text;
            return true;
        });
        SeedPlayerStore();
        Form = std::make_unique<TMainWindowProbe>();
        Form->show();
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    }
    ~TShownWindow() {
        Form.reset();
        SetMessageBoxHook({});
    }
    TMainWindowProbe& operator*() { return *Form; }
    TMainWindowProbe* operator->() { return Form.get(); }
};
