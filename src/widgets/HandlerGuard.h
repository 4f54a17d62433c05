// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The edge between Qt and the game's handlers. Qt cannot carry an exception through its
// dispatch of signals and events (a slot that throws leaves it in an undefined state), so every
// handler that a widget's signal, a callback or a queued call reaches runs guarded: whatever it
// throws ends here, in the error box (through the message-box seam), and the program goes on.
// The application's notify stays as the last resort for anything that is missed.
//
//   connect(btnStart, &QAbstractButton::clicked, this, Guarded(this, [this] { New1Click(); }));
//   pbGame->OnMouseDown = Guarded<QMouseEvent*>(this, [this](QMouseEvent* e) { ... });
#include <QPointer>
#include <QWidget>
#include <exception>
#include <utility>

// Shows the error box for the failure, over parent (the active window when there is none).
void ReportHandlerError(QWidget* parent, std::exception_ptr failure) noexcept;

template <typename F>
void RunGuarded(QWidget* parent, F&& handler) noexcept {
    try {
        std::forward<F>(handler)();
    } catch (...) {
        ReportHandlerError(parent, std::current_exception());
    }
}

// The handler, to be called with the arguments Args... of a signal or callback, guarded.
template <typename... Args, typename F>
auto Guarded(QWidget* parent, F handler) {
    return [parent = QPointer<QWidget>(parent), handler = std::move(handler)](Args... args) {
        RunGuarded(parent, [&] { handler(args...); });
    };
}
