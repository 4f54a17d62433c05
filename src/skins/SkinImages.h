// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A skin folder's picture strips as image lists, and the window colour that a colour value names.
#include <QColor>
#include <QPalette>
#include <cstdint>
#include <string>

#include "skinfiles/SkinFolder.h"
#include "skinfiles/SkinStrip.h"
#include "widgets/ImageList.h"

// Loads the bitmap at `path` into skinList as the strip's tiles, when ReadSkinStrip takes it. A
// missing file ("" or none at the path, or anything but a regular file) or an unusable one leaves
// skinList as it was.
TStripLoad LoadSkinStrip(const std::string& path, const TSkinStrip& strip, TImageList& skinList);

// The palette the game's windows are drawn with; system colours are looked up in it.
const QPalette& GamePalette();

// The colour of system colour `index` in the palette the game's windows are drawn with; an index
// that names no colour gives the button face, the window's own background.
QColor SystemColor(int index, const QPalette& palette);
// A colour value (see DecodeColorValue) as a colour of that palette or a plain colour.
QColor ColorOfValue(std::int32_t value, const QPalette& palette);
