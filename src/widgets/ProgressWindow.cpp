// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ProgressWindow.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/ShownNumbers.h"

TProgressWindow::TProgressWindow(QWidget* parent, const QString& action) : QDialog(parent) {
    setObjectName(QStringLiteral("frmProgress"));
    setWindowTitle(parent ? parent->windowTitle() : QString());
    // Input to the other windows waits: the command that runs belongs to one of them.
    setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(this);
    auto* what = new QLabel(action, this);
    lblCount = new QLabel(this);
    pbProgress = new QProgressBar(this);
    pbProgress->setMinimumWidth(280);
    btnCancel = new QPushButton(tr("Cancel"), this);
    layout->addWidget(what);
    layout->addWidget(lblCount);
    layout->addWidget(pbProgress);
    layout->addWidget(btnCancel, 0, Qt::AlignHCenter);
    connect(btnCancel, &QPushButton::clicked, this, [this] { WasCancelled = true; });
    Clock.start();
}

bool TProgressWindow::Step(int done, int total) {
    if (WasCancelled) return false;
    const qint64 now = Clock.elapsed();
    if (now < Delay.count()) return true;
    // Painting and taking a click cost little, but not at every player of thousands.
    if (isVisible() && LastPaint >= 0 && now - LastPaint < 30 && done < total) return true;
    LastPaint = now;
    lblCount->setText(tr("%1 of %2 players").arg(ShownNumber(done), ShownNumber(total)));
    pbProgress->setRange(0, total > 0 ? total : 1);
    pbProgress->setValue(done);
    if (!isVisible()) show();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return !WasCancelled;
}
