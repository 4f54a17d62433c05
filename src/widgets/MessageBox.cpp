// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/MessageBox.h"

#include <QMessageBox>

namespace {
TMessageBoxHook& Hook() {
    static TMessageBoxHook hook;
    return hook;
}

bool RealMessageBox(TMessageKind kind, QWidget* parent, const QString& title, const QString& text) {
    switch (kind) {
        case TMessageKind::Information: {
            QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
            return box.exec() == QMessageBox::Ok;
        }
        case TMessageKind::Error: {
            QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
            return box.exec() == QMessageBox::Ok;
        }
        case TMessageKind::Confirmation: {
            QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No,
                            parent);
            return box.exec() == QMessageBox::Yes;
        }
    }
    return false;
}
}  // namespace

TMessageBoxHook SetMessageBoxHook(TMessageBoxHook hook) {
    TMessageBoxHook previous = std::move(Hook());
    Hook() = std::move(hook);
    return previous;
}

bool ShowMessageBox(TMessageKind kind, QWidget* parent, const QString& text) {
    // The boxes carry the application's title, as the game's reports always have.
    const QString title = QStringLiteral("Kestrove 2000");
    if (const TMessageBoxHook& hook = Hook()) return hook(kind, parent, title, text);
    return RealMessageBox(kind, parent, title, text);
}
