// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Handing documents to the desktop.
#include <QString>
#include <functional>

class QObject;

// Opens the document with the program the desktop associates with its type (xdg-open) and does
// not wait for it. When the desktop reports that it could not (no opener, no program for the
// type, a program that failed: the opener's exit status), onFailure runs on the window thread,
// at once or later, as long as `context` lives.
void ShellOpen(const QString& fileName, QObject* context, std::function<void()> onFailure);

// Replaces what ShellOpen does (tests): the hook gets the file and returns false for a failure;
// an empty function restores the desktop's opener.
using TShellOpenHook = std::function<bool(const QString& fileName)>;
TShellOpenHook SetShellOpenHook(TShellOpenHook hook);
