// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Running another program while the game waits for it.
#include <string>
#include <vector>

// Starts the program and waits until it ends. Meanwhile no mouse, key or shortcut input and no
// close request reaches the game's windows, but they keep painting and answering the desktop, so
// they are never left blank or taken for hung. A close asked for meanwhile (the close box, a
// termination signal) is carried out once the program has ended and the caller has returned. False
// when the program could not be started; the game then did not wait.
bool RunAndWaitPainting(const std::vector<std::string>& argv);
