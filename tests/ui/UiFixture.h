// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A shown main window on the offscreen platform, with every message box answered by a recorder.
#include <QStringList>
#include <QtTest/QtTest>
#include <memory>

#include "StoreSeed.h"
#include "widgets/MessageBox.h"
#include "window/uMain.h"

struct TShownWindow {
    QStringList Messages;
    std::unique_ptr<TfrmMain> Form;

    TShownWindow() {
        SetMessageBoxHook([this](TMessageKind, QWidget*, const QString&, const QString& text) {
            Messages << text;
            return true;
        });
        SeedPlayerStore();
        Form = std::make_unique<TfrmMain>();
        Form->show();
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    }
    ~TShownWindow() {
        Form.reset();
        SetMessageBoxHook({});
    }
    TfrmMain& operator*() { return *Form; }
    TfrmMain* operator->() { return Form.get(); }
};
