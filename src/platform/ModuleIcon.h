// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The icons that a Windows program or library (.exe, .dll) carries among its resources. The game
// shows them in the tray as it shows an icon file: this gives the first icon of such a module as
// the bytes of an .ico file, which the image loaders read like any other.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The first icon group of the module image, rebuilt as an .ico file with every picture of the
// group; nothing when the bytes are not a module or it holds no usable icon. Damaged modules
// never read outside the bytes given.
std::optional<std::vector<std::uint8_t>> FirstModuleIcon(const std::vector<std::uint8_t>& image);

// The same for a file; nothing when it cannot be read or is larger than a module can sensibly be.
std::optional<std::vector<std::uint8_t>> FirstModuleIconOfFile(const std::string& fileName);
