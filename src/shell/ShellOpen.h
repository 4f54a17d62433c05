// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Handing documents to the desktop.
#include <QString>
#include <functional>

// Opens the document with the program the desktop associates with its type and does not wait
// for it. False when no such program could be started.
bool ShellOpen(const QString& fileName);

// Replaces what ShellOpen does (tests); an empty function restores the desktop's handler.
using TShellOpenHook = std::function<bool(const QString& fileName)>;
TShellOpenHook SetShellOpenHook(TShellOpenHook hook);
