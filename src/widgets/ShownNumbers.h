// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers and dates as the player reads them: in the digits, decimal sign and date order of the
// program's locale (QLocale(), the system's unless the program set another), never grouped into
// thousands, so that a window drawn with these shows one digit system throughout. Under the C
// and English locales the figures read as QString::number writes them. What is stored or
// written to files never goes through here.
#include <QDate>
#include <QLocale>
#include <QString>
#include <cstdint>
#include <optional>

// The locale the figures are shown in: QLocale() without thousands separators.
QLocale ShownLocale();

QString ShownNumber(std::int64_t value, const QLocale& locale = ShownLocale());
// A fraction with a fixed number of decimals ("12.5" in C, "12,5" in German).
QString ShownFixed(double value, int decimals, const QLocale& locale = ShownLocale());

// A date format in which every year is written with four digits: each run of the letter y that
// is not a quoted literal becomes "yyyy" ("dd.MM.yy" -> "dd.MM.yyyy"); a format whose years are
// already four digits long comes back unchanged.
QString FourDigitYears(const QString& format);
// The date in the locale's short date format, with four-digit years.
QString ShownDate(QDate date, const QLocale& locale = ShownLocale());

// The whole number a player typed: an optional sign and decimal digits of any script (Western,
// Arabic-Indic, Devanagari, ...; full-width ones too), optionally followed by a fraction after a
// '.', ',' or the locale's own decimal sign, which is cut off toward zero. Blanks around it are
// ignored; nothing else is a number.
std::optional<std::int64_t> TypedWholeNumber(const QString& text,
                                             const QLocale& locale = ShownLocale());
