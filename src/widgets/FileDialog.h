// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's open and save dialogs, described like components: kind, default extension, filter,
// the folder to start in, and the chosen file after Execute. Every dialog runs through one hook,
// so tests can answer it without a user; by default the hook shows a QFileDialog of Qt's own
// widgets (the same on every desktop, and one that a script can type into).
#include <QString>
#include <functional>

class QWidget;

class TFileDialog {
public:
    enum TKind { dkOpen, dkSave };
    TFileDialog(TKind kind, QString name, QString defaultExt = {}, QString filter = {})
        : Kind(kind),
          Name(std::move(name)),
          DefaultExt(std::move(defaultExt)),
          Filter(std::move(filter)) {}

    TKind Kind;
    QString Name;  // the component's name, also the Qt dialog's object name
    // Appended (after a dot) to a chosen name without an extension when no file of that name
    // exists (WithDefaultExtension).
    QString DefaultExt;
    // Pairs of caption and patterns, "INI files|*.INI|All files|*.*"; "*.*" matches every file.
    QString Filter;
    QString InitialDir;  // where the dialog opens; the last chosen file's folder once there is one
    QString FileName;    // the chosen file, after Execute returned true
    bool OverwritePrompt = false;  // a save dialog asks before an existing file is chosen
    bool FileMustExist = false;    // an open dialog accepts only existing files

    // Runs the dialog modally; true when a file was chosen.
    bool Execute(QWidget* parent);
    // The filter in Qt's form: "INI files (*.INI);;All files (*)".
    QString QtFilter() const;
};

// The file a typed name stands for: the name itself when a file of that name exists or the name
// has an extension; else an existing file of the name with the default extension in any letter
// case; else the name with the default extension appended.
QString WithDefaultExtension(const QString& typed, const QString& defaultExt);

// Answers a dialog: sets dialog.FileName and returns true, or returns false for Cancel.
using TFileDialogHook = std::function<bool(TFileDialog& dialog, QWidget* parent)>;

// Replaces the hook; an empty function restores the real dialogs. Returns the previous hook.
TFileDialogHook SetFileDialogHook(TFileDialogHook hook);
