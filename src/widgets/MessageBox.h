// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's message boxes. Every box goes through one hook, so tests can answer modal boxes
// without a user; by default the hook shows a QMessageBox.
#include <QString>
#include <functional>

class QWidget;

enum class TMessageKind { Information, Error, Confirmation };

// Returns true for OK or Yes, false for No or a box closed otherwise.
using TMessageBoxHook = std::function<bool(TMessageKind kind, QWidget* parent, const QString& title,
                                           const QString& text)>;

// Replaces the hook; an empty function restores the real message boxes. Returns the previous hook.
TMessageBoxHook SetMessageBoxHook(TMessageBoxHook hook);

bool ShowMessageBox(TMessageKind kind, QWidget* parent, const QString& text);
inline void ShowInfoBox(QWidget* parent, const QString& text) {
    ShowMessageBox(TMessageKind::Information, parent, text);
}
inline void ShowErrorBox(QWidget* parent, const QString& text) {
    ShowMessageBox(TMessageKind::Error, parent, text);
}
inline bool ShowConfirmBox(QWidget* parent, const QString& text) {
    return ShowMessageBox(TMessageKind::Confirmation, parent, text);
}
