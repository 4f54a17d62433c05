// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The translation of the player's language, loaded once at start: the game's own
// (translations/kestrove_<ll>.qm beside the program or in the installed data folder) and Qt's
// (qtbase_<ll>.qm, for the standard buttons and file dialogs). English, the language the texts are
// written in, and the C and POSIX locales load nothing.
#include <QString>
#include <QStringList>

// The names to look for, best first, from the preferred UI languages ("de-DE", "pt-BR", ...):
// each language as given ("de_DE"), then without its country or script ("de"). The list ends
// before the first English, C or POSIX entry: a player who prefers English gets the source texts.
QStringList TranslationCandidates(const QStringList& uiLanguages);

// Looks for the first candidate of QLocale::system().uiLanguages() in the game's translation
// folders and installs it, with Qt's own of that language when there is one; the floors below the
// windows translate through the same files from then on. Returns the name found ("de", "pt_BR"),
// empty when nothing was loaded. Call once, after the application object exists.
QString InstallTranslations();
