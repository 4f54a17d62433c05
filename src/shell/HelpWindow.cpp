// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/HelpWindow.h"

#include <QFile>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QStringDecoder>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {
// A help text is some pages long; anything far larger is not one.
constexpr qint64 MostHelpBytes = 8 << 20;

template <typename T>
T* Named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}
}  // namespace

TfrmHelp::TfrmHelp(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(tr("Kestrove Help"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setModal(false);
    resize(620, 520);

    memText = Named(new QPlainTextEdit(this), "memText");
    memText->setReadOnly(true);
    // Read-only, yet the keys move through the text and a selection can be copied.
    memText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memText->setLineWrapMode(QPlainTextEdit::NoWrap);
    memText->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    pnlFind = Named(new QWidget(this), "pnlFind");
    auto* findRow = new QHBoxLayout(pnlFind);
    findRow->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(tr("&Find:"), pnlFind);
    edtFind = Named(new QLineEdit(pnlFind), "edtFind");
    label->setBuddy(edtFind);
    lblFound = Named(new QLabel(pnlFind), "lblFound");
    findRow->addWidget(label);
    findRow->addWidget(edtFind, 1);
    findRow->addWidget(lblFound);
    pnlFind->hide();
    connect(edtFind, &QLineEdit::textEdited, this, [this] { FindAsTyped(); });
    edtFind->installEventFilter(this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    column->addWidget(memText, 1);
    column->addWidget(pnlFind);

    auto* find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, [this] { ShowFind(); });
    auto* next = new QShortcut(QKeySequence::FindNext, this);
    connect(next, &QShortcut::activated, this, [this] { FindNext(false); });
    auto* previous = new QShortcut(QKeySequence::FindPrevious, this);
    connect(previous, &QShortcut::activated, this, [this] { FindNext(true); });
}

TfrmHelp::~TfrmHelp() = default;

bool TfrmHelp::LoadText(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MostHelpBytes) return false;
    const QByteArray bytes = file.read(MostHelpBytes + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > MostHelpBytes) return false;
    // UTF-8 as written; a text in another encoding still shows, byte for character.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) text = QString::fromLatin1(bytes);
    memText->setPlainText(text);
    memText->moveCursor(QTextCursor::Start);
    lblFound->clear();
    return true;
}

void TfrmHelp::ShowFind() {
    pnlFind->show();
    edtFind->setFocus(Qt::ShortcutFocusReason);
    edtFind->selectAll();
}

bool TfrmHelp::FindNext(bool backwards) {
    return Find(backwards, false);
}

void TfrmHelp::FindAsTyped() {
    Find(false, true);
}

bool TfrmHelp::Find(bool backwards, bool fromSelectionStart) {
    const QString wanted = edtFind->text();
    if (wanted.isEmpty()) {
        lblFound->clear();
        return false;
    }
    QTextCursor from = memText->textCursor();
    if (fromSelectionStart) from.setPosition(from.selectionStart());
    const QTextDocument::FindFlags flags =
        backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    QTextDocument* document = memText->document();
    QTextCursor found = document->find(wanted, from, flags);
    if (found.isNull()) {
        // Around the end (or the start) of the text.
        QTextCursor edge(document);
        edge.movePosition(backwards ? QTextCursor::End : QTextCursor::Start);
        found = document->find(wanted, edge, flags);
    }
    if (found.isNull()) {
        lblFound->setText(tr("Not found"));
        return false;
    }
    lblFound->clear();
    memText->setTextCursor(found);
    memText->ensureCursorVisible();
    return true;
}

bool TfrmHelp::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the find box finds the next place, with Shift the one before; it does not close
    // the window as a dialog's Enter would.
    if (watched == edtFind && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            FindNext(key->modifiers() & Qt::ShiftModifier);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
