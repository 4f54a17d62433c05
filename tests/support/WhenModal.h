// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Answers a modal window from the event loop: a modal window runs a loop of its own, so a test
// that opens one asks beforehand for what to do once it is up.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <QtTest/QtTest>
#include <functional>
#include <type_traits>

namespace when_modal_detail {
template <class T>
void Poll(std::function<void(T*)> fn, QElapsedTimer since) {
    QTimer::singleShot(0, [fn, since] {
        T* modal = qobject_cast<T*>(QApplication::activeModalWidget());
        // A window that is not up after a long wait never comes: the test fails instead of
        // hanging in its own modal loop.
        if (!modal && since.elapsed() < 10000) {
            Poll<T>(fn, since);
            return;
        }
        QVERIFY(modal);
        fn(modal);
    });
}
}  // namespace when_modal_detail

// Runs fn on the modal window of type T (any modal window by default) as soon as it is up.
template <class T = QWidget>
void WhenModal(std::type_identity_t<std::function<void(T*)>> fn) {
    QElapsedTimer since;
    since.start();
    when_modal_detail::Poll<T>(std::move(fn), since);
}
