// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/FileDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace {
TFileDialogHook& Hook() {
    static TFileDialogHook hook;
    return hook;
}

bool RealFileDialog(TFileDialog& d, QWidget* parent) {
    QFileDialog dialog(parent);
    dialog.setObjectName(d.Name);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(d.Kind == TFileDialog::dkSave ? QFileDialog::AcceptSave
                                                       : QFileDialog::AcceptOpen);
    dialog.setFileMode(d.Kind == TFileDialog::dkOpen && d.FileMustExist ? QFileDialog::ExistingFile
                                                                        : QFileDialog::AnyFile);
    if (!d.OverwritePrompt) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // The default extension is added afterwards, once the typed name is known not to exist.
    dialog.setNameFilter(d.QtFilter());
    dialog.setDirectory(d.InitialDir.isEmpty() ? QDir::homePath() : d.InitialDir);
    if (!d.FileName.isEmpty()) dialog.selectFile(QFileInfo(d.FileName).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    d.FileName = dialog.selectedFiles().constFirst();
    return true;
}
}  // namespace

QString TFileDialog::QtFilter() const {
    const QStringList parts = Filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& pattern : patterns)
            if (pattern == QLatin1String("*.*")) pattern = QStringLiteral("*");
        filters << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                       QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;"));
}

bool TFileDialog::Execute(QWidget* parent) {
    const TFileDialogHook& hook = Hook();
    const bool chosen = hook ? hook(*this, parent) : RealFileDialog(*this, parent);
    if (!chosen) return false;
    FileName = WithDefaultExtension(FileName, DefaultExt);
    InitialDir = QFileInfo(FileName).absolutePath();
    return true;
}

QString WithDefaultExtension(const QString& typed, const QString& defaultExt) {
    const QFileInfo file(typed);
    if (defaultExt.isEmpty() || file.exists() || !file.suffix().isEmpty() ||
        file.fileName().isEmpty())
        return typed;
    // On a file system that tells letter cases apart, "players" finds players.ini as well as
    // players.INI; the first in the folder's order when there are several.
    const QString stem = file.fileName() + QLatin1Char('.');
    const QDir folder = file.dir();
    for (const QString& entry :
         folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
        if (entry.startsWith(stem) &&
            QStringView(entry).mid(stem.size()).compare(defaultExt, Qt::CaseInsensitive) == 0)
            return folder.filePath(entry);
    return typed + QLatin1Char('.') + defaultExt;
}

TFileDialogHook SetFileDialogHook(TFileDialogHook hook) {
    TFileDialogHook previous = std::move(Hook());
    Hook() = std::move(hook);
    return previous;
}
