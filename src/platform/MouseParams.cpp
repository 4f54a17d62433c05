// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MouseParams.h"

namespace {
TMemoryMouseParams MemoryParams;
TMouseParams* Installed = &MemoryParams;
}  // namespace

TMouseParams& SystemMouseParams() {
    return *Installed;
}

void InstallSystemMouseParams(TMouseParams* params) {
    Installed = params ? params : &MemoryParams;
}
