// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the game's help text is: a plain text file named after the executable.
#include <string>
#include <vector>

#include "platform/Translate.h"

// The executable's file name without its last extension, followed by ".txt" ("kestrove" gives
// "kestrove.txt").
std::string HelpFileName(const std::string& executablePath);
std::string HelpFileName();  // of the running program

// The places looked at, in order: the translated text of each of the player's languages
// (help/<language>/name in each of the folders of shipped files, languages as i18n::Languages
// gives them: "pt_BR" before "pt"), then the English text: the name alone (the current folder),
// then each of the folders of shipped files (ShippedDirs: beside the executable, the installed
// data folder).
std::vector<std::string> HelpFilePlaces(
    const std::string& name, const std::string& exeDir,
    const std::vector<std::string>& languages = i18n::Languages());

// The first of those places that holds a readable file; empty when none does.
std::string FindHelpFile(const std::string& name, const std::string& exeDir,
                         const std::vector<std::string>& languages = i18n::Languages());
