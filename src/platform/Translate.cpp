// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Translate.h"

#include <atomic>

namespace {
std::atomic<i18n::TTranslateHook> Hook{nullptr};

std::vector<std::string>& LanguageList() {
    static std::vector<std::string> languages;
    return languages;
}
}  // namespace

void i18n::SetTranslateHook(TTranslateHook hook) {
    Hook.store(hook, std::memory_order_release);
}

void i18n::SetLanguages(std::vector<std::string> languages) {
    LanguageList() = std::move(languages);
}

const std::vector<std::string>& i18n::Languages() {
    return LanguageList();
}

std::string KsTr(const char* context, const char* source, const char* disambiguation) {
    if (const i18n::TTranslateHook hook = Hook.load(std::memory_order_acquire))
        return hook(context, source, disambiguation);
    return source;
}

std::string KsArg(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(pattern.size() + 16 * args.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t n = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (n < args.size()) {
                out += *(args.begin() + n);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}
