// SPDX-License-Identifier: GPL-3.0-or-later
// Which translation the game looks for, from the player's preferred UI languages.
#include <QtTest/QtTest>

#include "app/Translations.h"

class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void Candidates_data() {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QStringList>("expected");
        auto row = [](const char* name, QStringList languages, QStringList expected) {
            QTest::newRow(name) << languages << expected;
        };
        row("C", {"C"}, {});
        row("POSIX", {"POSIX"}, {});
        row("English", {"en-US", "en"}, {});
        row("nothing", {}, {});
        row("German", {"de-DE", "de"}, {"de_DE", "de"});
        row("Brazilian Portuguese", {"pt-BR"}, {"pt_BR", "pt"});
        row("Chinese with script", {"zh-Hans-CN", "zh-CN", "zh"}, {"zh_Hans_CN", "zh", "zh_CN"});
        // LANGUAGE=fr:en:de: English comes before German, so the player gets French or English.
        row("English ends the list", {"fr-FR", "en-GB", "de-DE"}, {"fr_FR", "fr"});
        row("English first", {"en-US", "de-DE"}, {});
        row("codeset and modifier", {"de_DE.UTF-8", "sr_RS@latin"}, {"de_DE", "de", "sr_RS", "sr"});
    }
    void Candidates() {
        QFETCH(QStringList, languages);
        QFETCH(QStringList, expected);
        QCOMPARE(TranslationCandidates(languages), expected);
    }
};

QTEST_GUILESS_MAIN(TranslationsTest)
#include "TranslationsTest.moc"
