// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/SoundOptions.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <utility>

#include "players/uPlayer.h"
#include "widgets/DialogFrame.h"

namespace {
// In sound event order.
const char* const EventLabels[8] = {
    QT_TRANSLATE_NOOP("TfrmSound", "Start game"),   QT_TRANSLATE_NOOP("TfrmSound", "No way"),
    QT_TRANSLATE_NOOP("TfrmSound", "Set mine"),     QT_TRANSLATE_NOOP("TfrmSound", "Single click"),
    QT_TRANSLATE_NOOP("TfrmSound", "Double click"), QT_TRANSLATE_NOOP("TfrmSound", "Death"),
    QT_TRANSLATE_NOOP("TfrmSound", "Best times"),   QT_TRANSLATE_NOOP("TfrmSound", "Victory")};
}  // namespace

TfrmSound::TfrmSound(std::function<TPlayer*()> currentPlayer, QWidget* parent)
    : QDialog(parent), CurrentPlayer(std::move(currentPlayer)) {
    chkSounds = new QCheckBox(tr("Enable sounds"), this);
    chkSounds->setObjectName(QStringLiteral("chkSounds"));
    connect(chkSounds, &QCheckBox::clicked, this, [this] { chkSoundsClick(); });

    clbSounds = new QListWidget(this);
    clbSounds->setObjectName(QStringLiteral("clbSounds"));
    clbSounds->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const char* label : EventLabels) {
        auto* item = new QListWidgetItem(tr(label), clbSounds);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }

    Button1 = new QPushButton(tr("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);

    // The list is as tall as its eight rows, so none scrolls and no space is left under them.
    SetUpPlayersDialog(*this, "frmSound", tr("Sound"), 169, 0);
    const int listHeight = 8 * clbSounds->sizeHintForRow(0) + 2 * clbSounds->frameWidth();
    chkSounds->setGeometry(8, 8, 153, 17);
    clbSounds->setGeometry(8, 30, 153, listHeight);
    Button1->setGeometry(47, 38 + listHeight, 75, 23);
    setFixedSize(169, 38 + listHeight + 23 + 8);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmSound::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
    CentreOnScreen(*this);
}

void TfrmSound::FormShow() {
    const TPlayer& player = PlayerOrDefaults<TPlayer>(CurrentPlayer ? CurrentPlayer() : nullptr);
    chkSounds->setChecked(player.SoundON);
    chkSoundsClick();
    for (int i = 0; i < clbSounds->count(); ++i)
        clbSounds->item(i)->setCheckState(
            player.Sound[static_cast<std::size_t>(i)] ? Qt::Checked : Qt::Unchecked);
}

// The checks of a disabled list stay as they are; the list shows them greyed.
void TfrmSound::chkSoundsClick() {
    clbSounds->setEnabled(chkSounds->isChecked());
}

void TfrmSound::FormClose() {
    TPlayer* player = CurrentPlayer ? CurrentPlayer() : nullptr;
    if (!player) return;
    player->SoundON = chkSounds->isChecked();
    for (int i = 0; i < clbSounds->count(); ++i)
        player->Sound[static_cast<std::size_t>(i)] =
            clbSounds->item(i)->checkState() == Qt::Checked;
}

void TfrmSound::done(int) {
    FormClose();
    QDialog::done(QDialog::Accepted);
}

void TfrmSound::reject() {
    done(QDialog::Accepted);
}

void Sound1Click(TfrmSound& form) {
    form.exec();
}
