// SPDX-License-Identifier: GPL-3.0-or-later
// Figures and dates as the windows show them, in the locale's digits, and numbers as a player
// types them in any script.
#include <QtTest/QtTest>

#include "widgets/ShownNumbers.h"

namespace {
const QString Rlm(QChar(0x200F));

bool HasLatinDigit(const QString& s) {
    for (const QChar c : s)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) return true;
    return false;
}
}  // namespace

class ShownNumbersTest : public QObject {
    Q_OBJECT

private slots:
    void everyYearRunBecomesFourDigits() {
        const std::pair<const char*, const char*> formats[] = {
            {"dd.MM.yy", "dd.MM.yyyy"},          // German
            {"M/d/yy", "M/d/yyyy"},              // US English
            {"yy. M. d.", "yyyy. M. d."},        // Korean: the year first
            {"d/M/y", "d/M/yyyy"},               // a lone y
            {"dd/MM/yyy", "dd/MM/yyyy"},         // three
            {"yyyy-MM-dd", "yyyy-MM-dd"},        // already four
            {"d MMM yyyy", "d MMM yyyy"},        // the C locale's
            {"d 'y' yy", "d 'y' yyyy"},          // a quoted y is text
            {"'it''s y' yy", "'it''s y' yyyy"},  // a doubled quote inside quotes
            {"''yy", "''yyyy"},                  // a doubled quote outside them
            {"", ""},
        };
        for (const auto& [in, out] : formats)
            QCOMPARE(FourDigitYears(QString::fromUtf8(in)), QString::fromUtf8(out));
    }

    void datesInTheLocalesShortFormatWithFourDigitYears() {
        const std::pair<const char*, QString> dates[] = {
            {"C", QStringLiteral("21 Sep 1999")},
            {"en_US", QStringLiteral("9/21/1999")},
            {"de_DE", QStringLiteral("21.09.1999")},
            {"ja_JP", QStringLiteral("1999/09/21")},
            {"ko_KR", QStringLiteral("1999. 9. 21.")},
            {"ar_EG", QString::fromUtf8("٢١") + Rlm + "/" + QString::fromUtf8("٩") + Rlm + "/" +
                          QString::fromUtf8("١٩٩٩")},
        };
        for (const auto& [name, text] : dates)
            QCOMPARE(ShownDate(QDate(1999, 9, 21), QLocale(QString::fromLatin1(name))), text);
        // A two-digit year of the locale would read 2005 as 05.
        QCOMPARE(ShownDate(QDate(2005, 1, 2), QLocale(QStringLiteral("de_DE"))),
                 QStringLiteral("02.01.2005"));
    }

    void figuresInTheLocalesDigitsWithoutGroups() {
        struct TCase {
            const char* Locale;
            QString Whole, Fraction;  // 12345 and 12.5
        };
        const TCase cases[] = {
            {"C", QStringLiteral("12345"), QStringLiteral("12.5")},
            {"en_US", QStringLiteral("12345"), QStringLiteral("12.5")},  // no "12,345"
            {"de_DE", QStringLiteral("12345"), QStringLiteral("12,5")},
            {"fr_FR", QStringLiteral("12345"), QStringLiteral("12,5")},
            {"ar_EG", QString::fromUtf8("١٢٣٤٥"), QString::fromUtf8("١٢٫٥")},
        };
        for (const TCase& c : cases) {
            const QLocale locale(QString::fromLatin1(c.Locale));
            QCOMPARE(ShownNumber(12345, locale), c.Whole);
            QCOMPARE(ShownFixed(12.5, 1, locale), c.Fraction);
        }
        QCOMPARE(ShownNumber(-7, QLocale::c()), QStringLiteral("-7"));
        // The one digit system of a window: nothing of Arabic text falls back to Latin digits.
        const QLocale arabic(QStringLiteral("ar_EG"));
        QVERIFY(!HasLatinDigit(ShownNumber(9876543210, arabic) + ShownFixed(0.05, 2, arabic) +
                               ShownDate(QDate(2026, 12, 26), arabic)));
    }

    void typedNumbersInAnyScript() {
        const QLocale arabic(QStringLiteral("ar_EG")), german(QStringLiteral("de_DE"));
        struct TCase {
            QString Text;
            const QLocale& Locale;
            std::optional<std::int64_t> Value;
        };
        const QLocale c = QLocale::c();
        const TCase cases[] = {
            {QStringLiteral("42"), c, 42},
            {QStringLiteral(" +7 "), c, 7},
            {QStringLiteral("-40"), c, -40},
            {QString(QChar(0x2212)) + "5", c, -5},  // the minus sign proper
            {QStringLiteral("12.9"), c, 12},
            {QStringLiteral("12,9"), german, 12},
            {QString::fromUtf8("١٦"), c, 16},             // Arabic-Indic, under any locale
            {QString::fromUtf8("٣٫٧"), arabic, 3},        // the Arabic decimal sign
            {Rlm + QString::fromUtf8("١٠"), arabic, 10},  // with a direction mark before
            {QString::fromUtf8("۱۲۸"), c, 128},           // Persian
            {QString::fromUtf8("४२"), c, 42},             // Devanagari
            {QString::fromUtf8("１２"), c, 12},           // full width
            {QString(), c, std::nullopt},
            {QStringLiteral("-"), c, std::nullopt},
            {QStringLiteral("."), c, std::nullopt},
            {QStringLiteral("1a"), c, std::nullopt},
            {QStringLiteral("1 2"), c, std::nullopt},
            {QStringLiteral("1.2.3"), c, std::nullopt},
        };
        for (const TCase& t : cases) QCOMPARE(TypedWholeNumber(t.Text, t.Locale), t.Value);
        // More digits than any type holds: a huge number still, never a wrapped one.
        QVERIFY(*TypedWholeNumber(QString(30, QLatin1Char('9')), c) > 999'999'999'999);
    }
};

QTEST_GUILESS_MAIN(ShownNumbersTest)
#include "ShownNumbersTest.moc"
