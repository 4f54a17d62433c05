#pragma once
// The built-in "<Doom>" sound bank as a "LesWaves" payload, compiled into the program that links
// kestrove_doom_bank (the build synthesizes it, assets/sound). The game itself reads the same
// payload from its resources; this is for programs without Qt.
#include <cstdint>
#include <span>

std::span<const std::uint8_t> DoomBankPayload();
