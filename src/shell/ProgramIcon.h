// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's icon and the icons of other files.
#include <QIcon>
#include <QString>

// The application's icon; the game's own drawing when the application was given none.
QIcon ProgramIcon();

// The first icon of a file: an icon or picture file (ico, png, svg, xpm and the other formats
// the image loaders know), or a Windows program or library (.exe, .dll) with icon resources.
// A null icon when the file has none or cannot be read.
QIcon ExtractIcon(const QString& fileName);
