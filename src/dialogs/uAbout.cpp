// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/uAbout.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>

#include "shell/ProgramIcon.h"
#include "widgets/DialogFrame.h"

namespace {
constexpr int ItemHeight = 16;

// Hands the drawing of each line to the window.
class TOwnerDraw : public QStyledItemDelegate {
public:
    TOwnerDraw(TfrmAbout& form, QObject* parent) : QStyledItemDelegate(parent), Form(form) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        Form.ListBox1DrawItem(*painter, index.row(), option.rect,
                              option.state.testFlag(QStyle::State_Selected));
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        return {option.rect.width(), ItemHeight};
    }

private:
    TfrmAbout& Form;
};
}  // namespace

QStringList TfrmAbout::Credits() {
    // One line each in the list box; a sentence runs over three of them.
    // In the language of the moment (made once per window).
    const QStringList lines = {
        tr("Kestrove 2000, version 1.0"),
        tr("Written by the Kestrove 2000 team"),
        tr("Copyright (c) 2000, licence GPL 3 or later"),
        QString(),
        tr("Clear the field without setting off a mine:"),
        tr("think before you click, and when no safe move"),
        tr("is left, the game may save you. Good luck!"),
        QStringLiteral("---------------------------------------------"),
        tr("Thanks to:"),
        tr("the old puzzle of hidden mines, for the rules;"),
        tr("our own pixel art and synthesized sounds;"),
        tr("Qt, SDL and the X Window System."),
    };
    return lines;
}

TfrmAbout::TfrmAbout(QWidget* parent) : QDialog(parent) {
    SetUpPlayersDialog(*this, "frmAbout", tr("About Kestrove 2000"), 332, 259);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(8, 8, 32, 32);
    Image1->setScaledContents(true);

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(56, 8, 257, 205);
    ListBox1->setFrameShape(QFrame::NoFrame);
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ListBox1->setUniformItemSizes(true);
    ListBox1->setItemDelegate(new TOwnerDraw(*this, ListBox1));
    QPalette colours = ListBox1->palette();
    colours.setColor(QPalette::Base, colours.color(QPalette::Button));
    ListBox1->setPalette(colours);
    ListBox1->addItems(Credits());

    Button1 = new QPushButton(tr("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(249, 226, 75, 25);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);  // Escape closes too

    FormCreate();
}

void TfrmAbout::FormCreate() {
    Image1->setPixmap(ProgramIcon().pixmap(32, 32));
}

void TfrmAbout::ListBox1DrawItem(QPainter& canvas, int index, const QRect& rect, bool selected) {
    const QPalette& colours = ListBox1->palette();
    canvas.fillRect(rect, colours.color(selected ? QPalette::Highlight : QPalette::Base));
    canvas.setPen(colours.color(selected ? QPalette::HighlightedText : QPalette::Text));
    canvas.setFont(ListBox1->font());
    const QListWidgetItem* item = ListBox1->item(index);
    if (!item) return;
    canvas.drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, item->text());
}

void TfrmAbout::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CentreOnScreen(*this);
}

void AboutKestrove1Click(TfrmAbout& form) {
    form.exec();
}
