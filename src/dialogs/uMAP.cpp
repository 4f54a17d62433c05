// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/uMAP.h"

#include <QListWidget>
#include <QPushButton>

#include "widgets/DialogFrame.h"
#include "widgets/HandlerGuard.h"

TfrmMAP::TfrmMAP(QWidget* parent) : QDialog(parent) {
    SetUpPlayersDialog(*this, "frmMAP", tr("Select MAP"), 185, 233);

    lb = new QListWidget(this);
    lb->setObjectName(QStringLiteral("lb"));
    lb->setGeometry(8, 8, 169, 186);
    lb->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(lb, &QListWidget::itemDoubleClicked, this,
            Guarded<QListWidgetItem*>(this, [this](QListWidgetItem* item) { lbDblClick(item); }));

    Button1 = new QPushButton(tr("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(8, 202, 75, 23);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

    Button2 = new QPushButton(tr("Cancel"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(102, 202, 75, 23);
    Button2->setAutoDefault(false);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);  // and Escape
}

bool TfrmMAP::SelectMap(const std::vector<std::string>& names, std::string& chosen) {
    lb->clear();
    // Lump names are bytes; Latin-1 shows every byte as one character.
    for (const std::string& name : names)
        lb->addItem(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    if (lb->count() == 0) return false;
    lb->setCurrentRow(0);
    if (lb->count() > 1) {
        CentreOnScreen(*this);
        if (exec() != QDialog::Accepted) return false;
    }
    const int row = lb->currentRow();
    if (row < 0 || row >= static_cast<int>(names.size())) return false;
    chosen = names[static_cast<std::size_t>(row)];
    return true;
}

void TfrmMAP::lbDblClick(QListWidgetItem* item) {
    if (item) lb->setCurrentItem(item);
    accept();
}

int TfrmMAP::FormClose(int result) const {
    return lb->count() == 0 ? QDialog::Rejected : result;
}

void TfrmMAP::done(int result) {
    int closing = QDialog::Rejected;
    RunGuarded(this, [&] { closing = FormClose(result); });
    QDialog::done(closing);
}
