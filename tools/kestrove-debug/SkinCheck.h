// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// kestrove-debug --skin DIR: what the game would take from a skin folder, and what it would
// replace by its defaults.
#include <iosfwd>
#include <string>

// Prints one line per strip, one per sound event file and one for the colour, found in `folder`
// as the game finds them. Throws TRefusal when `folder` is not a folder.
void PrintSkinReport(const std::string& folder, std::ostream& out);
