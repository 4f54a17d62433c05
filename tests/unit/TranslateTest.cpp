// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the floors below the windows: arguments put into a translated pattern, and the
// hook that routes them through the loaded translation.
#include <gtest/gtest.h>

#include <string>

#include "platform/Translate.h"

TEST(KsArg, PutsEachArgumentInOnceWhereverItsNumberStands) {
    struct Case {
        const char* pattern;
        std::initializer_list<std::string_view> args;
        const char* expected;
    };
    const Case cases[] = {
        {"Eff: %1% (%2)", {"90", "85"}, "Eff: 90% (85)"},
        // A translation may reorder the arguments or use one twice.
        {"%2 / %1 / %2", {"a", "b"}, "b / a / b"},
        // An argument is not scanned again: a player named "%2" stays "%2".
        {"%1 - Time :%2", {"%2", "7"}, "%2 - Time :7"},
        // What is no argument stays as written.
        {"100%, %0, %%1, %", {"x"}, "100%, %0, %x, %"},
        {"%1 and %3", {"one"}, "one and %3"},
        {"", {"x"}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(KsArg(c.pattern, c.args), c.expected) << c.pattern;
}

TEST(KsTr, GivesTheSourceUntilAHookIsSetAndAgainOnceItIsCleared) {
    EXPECT_EQ(KsTr("TGame", "Paused"), "Paused");
    i18n::SetTranslateHook([](const char* context, const char* source, const char* disambiguation) {
        return std::string(context) + "|" + source + "|" + (disambiguation ? disambiguation : "-");
    });
    EXPECT_EQ(KsTr("TGame", "Paused"), "TGame|Paused|-");
    EXPECT_EQ(KsTr("TGame", "Paused", "status"), "TGame|Paused|status");
    i18n::SetTranslateHook(nullptr);
    EXPECT_EQ(KsTr("TGame", "Paused"), "Paused");
}
