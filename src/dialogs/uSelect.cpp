// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/uSelect.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <exception>
#include <utility>

#include "widgets/DialogFrame.h"
#include "widgets/HandlerGuard.h"
#include "widgets/MessageBox.h"

TfrmSelect::TfrmSelect(TPlayerList& players, TSelectPlayer selectPlayer, QWidget* parent)
    : QDialog(parent), Players(players), SelectPlayer(std::move(selectPlayer)) {
    SetUpPlayersDialog(*this, "frmSelect", tr("Select player"), 250, 64);

    cmbPlayer = new QComboBox(this);
    cmbPlayer->setObjectName(QStringLiteral("cmbPlayer"));
    cmbPlayer->setEditable(true);
    cmbPlayer->setInsertPolicy(QComboBox::NoInsert);  // a typed name is not added to the list
    // What the player types is the name used: no completion inline (a new "Ann" beside "Annabel"
    // could not be typed), and no match without regard to case when the typing ends (a "bob"
    // beside "Bob" would become "Bob" unasked). The listed names stay in the drop-down list.
    cmbPlayer->setCompleter(nullptr);
    cmbPlayer->setGeometry(8, 8, 133, 21);

    btnOK = new QPushButton(tr("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(164, 8, 75, 21);
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

    Button1 = new QPushButton(tr("Delete"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(8, 36, 75, 21);
    Button1->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, Guarded(this, [this] { Button1Click(); }));

    Button2 = new QPushButton(tr("Cancel"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(164, 36, 75, 21);
    Button2->setAutoDefault(false);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);  // and Escape
}

void TfrmSelect::showEvent(QShowEvent* event) {
    RunGuarded(this, [this] { FormShow(); });
    QDialog::showEvent(event);
    CentreOnScreen(*this);
    cmbPlayer->setFocus();
}

void TfrmSelect::FormShow() {
    cmbPlayer->clear();
    cmbPlayer->clearEditText();
    for (const auto& p : Players.Items()) cmbPlayer->addItem(QString::fromStdString(p->Name));
    cmbPlayer->setCurrentIndex(Players.IndexOf(Players.CurrentPlayer));
    if (cmbPlayer->currentIndex() < 0) cmbPlayer->clearEditText();
}

void TfrmSelect::Button1Click() {
    const QString text = cmbPlayer->currentText();
    const std::string name = text.toStdString();
    if (Players.CurrentPlayer && Players.CurrentPlayer->Name == name) {
        ShowErrorBox(this, QString::fromStdString(InUseDeletionMessage(name)));
        return;
    }
    //: %1: the player's name; the sentence has no full stop.
    if (!ShowConfirmBox(this, tr("Are you sure you want to delete player %1").arg(text))) return;
    try {
        Players.DeletePlayer(name);
    } catch (const std::exception& e) {
        ShowErrorBox(this, QString::fromUtf8(e.what()));
        return;
    }
    const int item = cmbPlayer->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (item >= 0) cmbPlayer->removeItem(item);
    cmbPlayer->setCurrentIndex(cmbPlayer->count() > 0 ? 0 : -1);
    if (cmbPlayer->count() == 0) cmbPlayer->clearEditText();
}

bool TfrmSelect::FormClose(int result) {
    const std::string name = cmbPlayer->currentText().toStdString();
    const TPlayer* sameKey = nullptr;
    const TNameUse use = Players.ClassifyName(name, &sameKey);
    if (use == TNameUse::Invalid) return false;
    // Leaving without OK changes nothing, so a name that would share a listed player's key is no
    // reason to stay open. With no player current (a first start), though, it would leave the
    // game without a player; the name in the box is then taken as if confirmed.
    const bool confirmed = result == QDialog::Accepted || !Players.CurrentPlayer;
    if (!confirmed) return true;
    if (use == TNameUse::SameKeyAsListed) {
        ShowErrorBox(this, QString::fromStdString(SameKeyMessage(name, sameKey->Name)));
        return false;
    }
    try {
        SelectPlayer(name);
    } catch (const std::exception& e) {
        ShowErrorBox(this, QString::fromUtf8(e.what()));
        // Stay open unless the chosen player did become current before the failure.
        return Players.CurrentPlayer && Players.CurrentPlayer->Name == name;
    }
    return true;
}

void TfrmSelect::done(int result) {
    // Reached from the buttons, Escape and the close box alike: the edge of our code.
    bool close = false;
    RunGuarded(this, [&] { close = FormClose(result); });
    if (close) QDialog::done(result);
}

void Changeplayer1Click(TfrmSelect& form) {
    form.exec();
}
