// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ShownNumbers.h"

#include <QStringView>
#include <algorithm>
#include <limits>

namespace {
QLocale WithoutGroups(QLocale locale) {
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}
}  // namespace

QLocale ShownLocale() {
    return WithoutGroups(QLocale());
}

QString ShownNumber(std::int64_t value, const QLocale& locale) {
    return WithoutGroups(locale).toString(static_cast<qlonglong>(value));
}

QString ShownFixed(double value, int decimals, const QLocale& locale) {
    return WithoutGroups(locale).toString(value, 'f', decimals);
}

QString FourDigitYears(const QString& format) {
    QString out;
    out.reserve(format.size() + 4);
    bool quoted = false;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        if (c == QLatin1Char('\'')) quoted = !quoted;  // '' inside or outside quotes toggles twice
        if (quoted || c != QLatin1Char('y')) {
            out += c;
            ++i;
            continue;
        }
        while (i < format.size() && format[i] == QLatin1Char('y')) ++i;
        out += QLatin1String("yyyy");
    }
    return out;
}

QString ShownDate(QDate date, const QLocale& locale) {
    return WithoutGroups(locale).toString(date,
                                          FourDigitYears(locale.dateFormat(QLocale::ShortFormat)));
}

std::optional<std::int64_t> TypedWholeNumber(const QString& text, const QLocale& locale) {
    QString s = text.trimmed();
    // Direction marks that an Arabic or Hebrew keyboard or a paste may carry around the figures.
    s.remove(QChar(0x200E)).remove(QChar(0x200F)).remove(QChar(0x061C));
    qsizetype i = 0;
    const auto take = [&](const QString& prefix) {
        if (prefix.isEmpty() || !QStringView(s).mid(i).startsWith(prefix)) return false;
        i += prefix.size();
        return true;
    };
    bool negative = false;
    if (take(locale.negativeSign()) || take(QStringLiteral("-")) || take(QString(QChar(0x2212))))
        negative = true;
    else if (!take(locale.positiveSign()))
        take(QStringLiteral("+"));

    // Far beyond any box's bounds; more digits than that only keep it there.
    constexpr std::int64_t Most = std::numeric_limits<std::int64_t>::max() / 10 - 9;
    std::int64_t value = 0;
    int digits = 0;
    for (; i < s.size() && s[i].isDigit(); ++i, ++digits)
        value = std::min(Most, value * 10 + s[i].digitValue());
    if (i < s.size() &&
        (take(QStringLiteral(".")) || take(QStringLiteral(",")) || take(locale.decimalPoint())))
        for (; i < s.size() && s[i].isDigit(); ++i) ++digits;
    if (i < s.size() || digits == 0) return std::nullopt;
    return negative ? -value : value;
}
