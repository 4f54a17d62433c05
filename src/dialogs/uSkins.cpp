// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/uSkins.h"

#include <QComboBox>
#include <QPushButton>

#include "platform/CaseFold.h"
#include "skinfiles/SkinFolder.h"
#include "widgets/DialogFrame.h"
#include "widgets/HandlerGuard.h"

TfrmSkins::TfrmSkins(QWidget* parent) : QDialog(parent) {
    SetUpPlayersDialog(*this, "frmSkins", "Skins", 250, 64);

    cmbSkins = new QComboBox(this);  // pick-only, in the order the items are added
    cmbSkins->setObjectName(QStringLiteral("cmbSkins"));
    cmbSkins->setEditable(false);
    cmbSkins->setGeometry(8, 8, 145, 21);

    btnOK = new QPushButton(QStringLiteral("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(164, 8, 75, 21);
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

    Button1 = new QPushButton(QStringLiteral("Cancel"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(164, 36, 75, 21);
    Button1->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);  // and Escape
}

void TfrmSkins::showEvent(QShowEvent* event) {
    RunGuarded(this, [this] { FormShow(); });
    QDialog::showEvent(event);
    CentreOnScreen(*this);
    cmbSkins->setFocus();
}

std::optional<std::string> TfrmSkins::Choose(const std::vector<std::string>& skinsDirs,
                                             const std::string& current) {
    SkinsDirs = skinsDirs;
    SkinName = current;
    if (exec() != QDialog::Accepted) return std::nullopt;
    return cmbSkins->currentText().toStdString();
}

void TfrmSkins::FormShow() {
    cmbSkins->clear();
    cmbSkins->addItem(QString::fromLatin1(DefaultSkinName));
    cmbSkins->addItem(QString::fromLatin1(DoomSkinName));
    for (const std::string& name : SkinNames(SkinsDirs))
        cmbSkins->addItem(QString::fromStdString(name));
    const std::string wanted = text::FoldCase(SkinName);
    int selected = -1;
    for (int i = 0; i < cmbSkins->count() && selected < 0; ++i)
        if (text::FoldCase(cmbSkins->itemText(i).toStdString()) == wanted) selected = i;
    cmbSkins->setCurrentIndex(selected);
}
