// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/HandlerGuard.h"

#include <QApplication>
#include <cstdio>

#include "widgets/MessageBox.h"

void ReportHandlerError(QWidget* parent, std::exception_ptr failure) noexcept {
    QString text = QCoreApplication::translate("TApplication", "An unexpected error occurred.");
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        text = QString::fromUtf8(e.what());
    } catch (...) {
    }
    try {
        ShowErrorBox(parent ? parent : QApplication::activeWindow(), text);
    } catch (...) {
        // The box itself failed; the player still learns of the error somewhere.
        std::fprintf(stderr, "Kestrove 2000: %s\n", text.toLocal8Bit().constData());
    }
}
