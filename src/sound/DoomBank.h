// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The built-in "<Doom>" sound bank as a "LesWaves" payload, compiled into the program that links
// kestrove_doom_bank (the build synthesizes it, assets/sound).
#include <cstdint>
#include <span>

std::span<const std::uint8_t> DoomBankPayload();
