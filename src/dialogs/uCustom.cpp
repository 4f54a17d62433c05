// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/uCustom.h"

#include <QLabel>
#include <QPushButton>

#include "widgets/DialogFrame.h"
#include "widgets/MessageBox.h"
#include "widgets/NumEdit.h"

namespace {
constexpr int SmallestSide = 5, LargestSide = 128;
constexpr int MostMines = 10000;

template <typename T>
T* Named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}
}  // namespace

TfrmCustom::TfrmCustom(TCustomFieldHost& host, QWidget* parent) : QDialog(parent), Host(host) {
    SetUpPlayersDialog(*this, "frmCustom", tr("Custom Field"), 234, 164);

    // The three boxes on the left, OK and Cancel to their right, the reset buttons below.
    auto box = [this](TNumEdit*& edit, QLabel*& label, const char* editName, const char* labelName,
                      const char* caption, int top, int lo, int hi, int v) {
        edit = Named(new TNumEdit(this), editName);
        edit->setGeometry(64, top, 65, 21);
        edit->SetMaxValue(hi);
        edit->SetMinValue(lo);
        edit->SetValue(v);
        label = Named(new QLabel(tr(caption), this), labelName);
        label->setGeometry(10, top + 3, 50, 15);
        label->setBuddy(edit);
    };
    box(edtHeight, Label1, "edtHeight", "Label1", QT_TR_NOOP("&Height:"), 10, SmallestSide,
        LargestSide, SmallestSide);
    box(edtWidth, Label2, "edtWidth", "Label2", QT_TR_NOOP("&Width:"), 36, SmallestSide,
        LargestSide, SmallestSide);
    box(edtNum, Label3, "edtNum", "Label3", QT_TR_NOOP("&Mines:"), 62, 1, MostMines, 1);
    edtNum->OnExit = [this] { edtNumExit(); };

    btnOK = Named(new QPushButton(tr("OK"), this), "btnOK");
    btnOK->setGeometry(148, 10, 75, 23);
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    btnCancel = Named(new QPushButton(tr("Cancel"), this), "btnCancel");
    btnCancel->setGeometry(148, 40, 75, 23);
    btnCancel->setAutoDefault(false);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);  // and Escape

    auto reset = [this](QPushButton*& button, const char* name, const char* caption, int top,
                        void (TfrmCustom::*handler)()) {
        button = Named(new QPushButton(tr(caption), this), name);
        button->setGeometry(10, top, 213, 21);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
    };
    reset(Button1, "Button1", QT_TR_NOOP("Reset to begginer"), 90, &TfrmCustom::Button1Click);
    reset(Button2, "Button2", QT_TR_NOOP("Reset to intermediate"), 112, &TfrmCustom::Button2Click);
    reset(Button3, "Button3", QT_TR_NOOP("Reset to expert"), 134, &TfrmCustom::Button3Click);
}

TfrmCustom::~TfrmCustom() = default;

void TfrmCustom::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
    CentreOnScreen(*this);
    edtHeight->setFocus();
    edtHeight->selectAll();
}

// The mines box's bound follows the field in the boxes before a mine count is loaded, so a
// count that fits the new field is never cut down to the bound of an earlier one.
void TfrmCustom::FormShow() {
    const TPlayer& p = PlayerOrDefaults<TPlayer>(Host.CustomPlayer());
    edtWidth->SetValue(p.CustomWidth);
    edtHeight->SetValue(p.CustomHeight);
    edtNumExit();
    edtNum->SetValue(p.CustomNum);
}

void TfrmCustom::LoadPreset(int width, int height, int mines) {
    edtWidth->SetValue(width);
    edtHeight->SetValue(height);
    edtNumExit();
    edtNum->SetValue(mines);
}

void TfrmCustom::edtNumExit() {
    edtNum->SetMaxValue(edtWidth->Value() * edtHeight->Value() - 1);
}

bool TfrmCustom::FormClose(int result) {
    if (result != QDialog::Accepted) return true;  // Cancel, Escape, the close box: nothing stored
    const QSize screen = Host.ScreenSize();
    const int w = edtWidth->AsInteger();
    const int h = edtHeight->AsInteger();
    // The whole window must fit, so that every cell and the status bar stay on the screen.
    const QSize window = Host.MainWindowSize(w, h);
    if (window.width() > screen.width() || window.height() > screen.height()) {
        ShowErrorBox(this, tr("Field is too big for the current screen resolution."));
        return false;
    }
    edtNumExit();
    if (TPlayer* player = Host.CustomPlayer()) {
        player->CustomWidth = w;
        player->CustomHeight = h;
        player->CustomNum = edtNum->AsInteger();
    }
    return true;
}

void TfrmCustom::done(int result) {
    if (!FormClose(result)) return;
    QDialog::done(result);
}

bool Custom1Click(TfrmCustom& form) {
    return form.exec() == QDialog::Accepted;
}
