// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/uSystemTray.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "shell/ProgramIcon.h"
#include "widgets/DialogFrame.h"

namespace {
template <typename T>
T* Named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The path on one line of `width` pixels: whole when it fits, else its folders shortened in the
// middle before the whole file name, or the file name shortened in its middle when even that
// does not fit.
QString ShortenedPath(const QFontMetrics& metrics, const QString& path, int width) {
    if (metrics.horizontalAdvance(path) <= width) return path;
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString name = path.mid(slash + 1);
    const int room = width - metrics.horizontalAdvance(name);
    const QString folder = path.left(slash + 1);
    const QString ellipsis(QChar(0x2026));
    if (slash < 0 || room < metrics.horizontalAdvance(ellipsis + QLatin1Char('/')))
        return metrics.elidedText(path, Qt::ElideMiddle, width);
    return metrics.elidedText(folder, Qt::ElideMiddle, room) + name;
}
}  // namespace

QStringList TfrmSystemtray::IconFileFilters() {
    // The choices read as their names; the patterns after them are what each one lists. Icon
    // files take in the picture formats the tray shows as well.
    return {tr("Executable files (*.exe, *.dll)") + QStringLiteral(" (*.exe *.dll *.EXE *.DLL)"),
            tr("Icon files (*.ico)") + QStringLiteral(" (*.ico *.ICO *.png *.svg *.svgz *.xpm)"),
            tr("All files (*.*)") + QStringLiteral(" (*)")};
}

TfrmSystemtray::TfrmSystemtray(std::function<TPlayer*()> currentPlayer, QWidget* parent)
    : QDialog(parent), CurrentPlayer(std::move(currentPlayer)) {
    SetUpPlayersDialog(*this, "frmSystemtray", tr("System tray options"), 250, 194);
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);

    GroupBox1 = Named(new QGroupBox(tr("Tray icon"), this), "GroupBox1");
    GroupBox1->setGeometry(8, 6, 234, 106);
    chkDefaultIcon = Named(new QCheckBox(tr("Use default icon"), GroupBox1), "chkDefaultIcon");
    chkDefaultIcon->setGeometry(10, 20, 200, 17);
    connect(chkDefaultIcon, &QCheckBox::clicked, this, [this] { chkDefaultIconClick(); });
    Image1 = Named(new QLabel(GroupBox1), "Image1");
    Image1->setGeometry(10, 42, 32, 32);
    Image1->setScaledContents(true);
    btnBrowse = Named(new QPushButton(tr("Browse"), GroupBox1), "btnBrowse");
    btnBrowse->setGeometry(54, 46, 75, 23);
    btnBrowse->setEnabled(false);
    btnBrowse->setAutoDefault(false);
    connect(btnBrowse, &QPushButton::clicked, this, [this] { btnBrowseClick(); });
    lblModule = Named(new QLabel(GroupBox1), "lblModule");
    // Two lines: the file (a long path shortened in its middle, whole in the tooltip) and, when
    // the file has no icon, the note saying so.
    lblModule->setGeometry(10, 76, 216, 26);
    lblModule->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    chkDisplayStatus = Named(new QCheckBox(tr("Display status text"), this), "chkDisplayStatus");
    chkDisplayStatus->setGeometry(18, 118, 200, 17);
    chkRightClose = Named(new QCheckBox(tr("Right click closes Kestrove"), this), "chkRightClose");
    chkRightClose->setGeometry(18, 138, 200, 17);

    // OK is both the default and the cancel button: Enter and Escape close as it does.
    Button1 = Named(new QPushButton(tr("OK"), this), "Button1");
    Button1->setGeometry(167, 162, 75, 23);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}

QFileDialog* TfrmSystemtray::IconDialog() {
    // Made when first asked for: a file dialog costs the start-up more than all the rest of
    // this window.
    if (!OD) {
        OD = Named(new QFileDialog(this), "OD");
        OD->setFileMode(QFileDialog::ExistingFile);
        OD->setAcceptMode(QFileDialog::AcceptOpen);
        OD->setOption(QFileDialog::HideNameFilterDetails);
        OD->setNameFilters(IconFileFilters());
    }
    return OD;
}

TfrmSystemtray::~TfrmSystemtray() = default;

TPlayer& TfrmSystemtray::Player() {
    TPlayer* player = CurrentPlayer ? CurrentPlayer() : nullptr;
    return player ? *player : NoPlayer;
}

void TfrmSystemtray::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
    CentreOnScreen(*this);
    Button1->setFocus();
}

void TfrmSystemtray::FormShow() {
    const TPlayer& p = Player();
    chkDisplayStatus->setChecked(p.DisplayStatus);
    chkRightClose->setChecked(p.RightClose);
    chkDefaultIcon->setChecked(p.UseDefaultIcon);
    chkDefaultIconClick();
    UpdateIconPreview();
}

void TfrmSystemtray::chkDefaultIconClick() {
    btnBrowse->setEnabled(!chkDefaultIcon->isChecked());
    UpdateIconPreview();
}

// A file without a usable icon shows the program's, which is what the tray falls back to.
bool TfrmSystemtray::ShowIcon(const QString& fileName) {
    const QIcon icon = ExtractIcon(fileName);
    Image1->setPixmap((icon.isNull() ? ProgramIcon() : icon).pixmap(32, 32));
    return !icon.isNull();
}

void TfrmSystemtray::ShowModule(const QString& path, const QString& shown, bool hasIcon) {
    const QString line = ShortenedPath(lblModule->fontMetrics(), shown, lblModule->width());
    lblModule->setText(hasIcon ? line
                               : (line.isEmpty() ? QString() : line + QLatin1Char('\n')) +
                                     tr("(no icon: the game's own is used)"));
    lblModule->setToolTip(path);
}

void TfrmSystemtray::UpdateIconPreview() {
    if (chkDefaultIcon->isChecked()) {
        Image1->setPixmap(ProgramIcon().pixmap(32, 32));
        const QString program = QCoreApplication::applicationFilePath();
        ShowModule(program, QFileInfo(program).fileName(), true);
        return;
    }
    const QString module = QString::fromStdString(Player().IconModule);
    ShowModule(module, QFileInfo(module).fileName(), ShowIcon(module));
}

void TfrmSystemtray::btnBrowseClick() {
    const QString current = QString::fromStdString(Player().IconModule);
    QFileDialog* dialog = IconDialog();
    if (!current.isEmpty()) dialog->setDirectory(QFileInfo(current).absolutePath());
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return;
    const QString file = QFileInfo(dialog->selectedFiles().front()).absoluteFilePath();
    Player().IconModule = file.toStdString();
    ShowModule(file, file, ShowIcon(file));
}

void TfrmSystemtray::FormClose() {
    TPlayer& p = Player();
    p.DisplayStatus = chkDisplayStatus->isChecked();
    p.RightClose = chkRightClose->isChecked();
    p.UseDefaultIcon = chkDefaultIcon->isChecked();
}

void TfrmSystemtray::done(int result) {
    FormClose();
    QDialog::done(result);
}

void Systemtray1Click(TfrmSystemtray& form) {
    form.exec();
}
