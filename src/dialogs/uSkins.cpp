// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/uSkins.h"

#include <QComboBox>
#include <QPushButton>

#include "platform/CaseFold.h"
#include "skinfiles/SkinFolder.h"
#include "widgets/DialogFrame.h"
#include "widgets/HandlerGuard.h"

TfrmSkins::TfrmSkins(QWidget* parent) : QDialog(parent) {
    SetUpPlayersDialog(*this, "frmSkins", tr("Skins"), 250, 64);

    cmbSkins = new QComboBox(this);  // pick-only, in the order the items are added
    cmbSkins->setObjectName(QStringLiteral("cmbSkins"));
    cmbSkins->setEditable(false);
    cmbSkins->setGeometry(8, 8, 145, 21);

    btnOK = new QPushButton(tr("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(164, 8, 75, 21);
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

    Button1 = new QPushButton(tr("Cancel"), this);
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
    return ChosenSkinName();
}

void TfrmSkins::FormShow() {
    cmbSkins->clear();
    // Each item keeps the folder name's bytes: a name that is not UTF-8 is shown as well as it
    // can be, but chosen, opened and stored as the bytes it is.
    const auto add = [this](const std::string& name) {
        cmbSkins->addItem(QString::fromStdString(name), QByteArray::fromStdString(name));
    };
    add(DefaultSkinName);
    add(DoomSkinName);
    for (const std::string& name : SkinNames(SkinsDirs)) add(name);
    const std::string wanted = text::FoldCase(SkinName);
    int selected = -1;
    for (int i = 0; i < cmbSkins->count() && selected < 0; ++i)
        if (text::FoldCase(ItemSkinName(i)) == wanted) selected = i;
    cmbSkins->setCurrentIndex(selected);
}

std::string TfrmSkins::ItemSkinName(int index) const {
    const QVariant bytes = cmbSkins->itemData(index);
    return bytes.isValid() ? bytes.toByteArray().toStdString()
                           : cmbSkins->itemText(index).toStdString();
}

std::string TfrmSkins::ChosenSkinName() const {
    const int index = cmbSkins->currentIndex();
    if (index >= 0 && cmbSkins->itemText(index) == cmbSkins->currentText())
        return ItemSkinName(index);
    return cmbSkins->currentText().toStdString();  // typed, not chosen from the list
}
