// SPDX-License-Identifier: GPL-3.0-or-later
// The best-times and statistics windows under other locales: each window writes every figure,
// its dates included, in the one digit system of the locale, and under C and English exactly as
// the tests of the windows expect.
#include <QLabel>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest/QtTest>
#include <filesystem>

#include "StatisticsProbe.h"
#include "dialogs/uHiScore.h"
#include "dialogs/uStatistics.h"
#include "players/PlayerList.h"

namespace {
bool HasLatinDigit(const QString& s) {
    return std::any_of(s.begin(), s.end(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

// QLocale() for the life of the object.
struct TDefaultLocale {
    explicit TDefaultLocale(const char* name) { QLocale::setDefault(QLocale(QLatin1String(name))); }
    ~TDefaultLocale() { QLocale::setDefault(QLocale::system()); }
};

// A player with times in the Beginner table and figures of a few thousand games.
void FillPlayer(TPlayer& p) {
    const int times[] = {7, 42, 345};
    for (int i = 0; i < 3; ++i) {
        p.BestTimes[LevelBeginner][i]->Score = times[i];
        p.BestTimes[LevelBeginner][i]->Name = p.Name;
        p.BestTimes[LevelBeginner][i]->Date =
            38719.75 + i;  // 2 January 2006, 18:00: shown as that day
    }
    SortScores(p.BestTimes[LevelBeginner]);
    TLevelStats& s = p.Statistics.Levels[sbBeginner];
    s.Played = 4321;
    s.Won = 1234;
    s.CurrentStreak = s.LongestStreak = 12;
    s.WonSeconds = 1234 * 45 + 617;
    s.BestTime = 7;
    s.Games = {{42, 38719.75, 17}, {1234, 46000.0, 1000}};
}

// Everything the statistics window writes as text: its figures and every cell of its list.
QStringList StatisticsTexts(TPlayerList& list) {
    TfrmStatistics window(list);
    window.show();
    TStatisticsProbe probe(window);
    QStringList texts{probe.lblFigures->text()};
    for (int i = 0; i < probe.lvGames->topLevelItemCount(); ++i)
        for (int c = 0; c < probe.lvGames->columnCount(); ++c)
            texts << probe.lvGames->topLevelItem(i)->text(c);
    return texts;
}
}  // namespace

class LocaleDigitsTest : public QObject {
    Q_OBJECT

    QTemporaryDir Store;

private slots:
    void oneDigitSystemPerWindow() {
        TPlayerList list(std::filesystem::path(Store.path().toStdString()) / "registry.reg");
        list.SelectPlayer("Ann");
        FillPlayer(*list.CurrentPlayer);

        struct TCase {
            const char* Locale;
            QString FirstRow, Average;  // place 1's time and date; the table's average
            QString WinRate, Games;     // of the statistics window
        };
        const TCase cases[] = {
            {"C", "7 seconds|2 Jan 2006", "Average : 738 seconds", "Win rate: 28.6 %",
             "Games played: 4321"},
            // No thousands separator, so English reads as C does; only the date has its order.
            {"en_US", "7 seconds|1/2/2006", "Average : 738 seconds", "Win rate: 28.6 %",
             "Games played: 4321"},
            {"de_DE", "7 seconds|02.01.2006", "Average : 738 seconds", "Win rate: 28,6 %",
             "Games played: 4321"},
        };
        for (const TCase& c : cases) {
            const TDefaultLocale locale(c.Locale);
            const QVector<TScoreText> texts = ScoreTexts(*list.CurrentPlayer, LevelBeginner);
            QCOMPARE(texts[0].Text, QStringLiteral("1."));
            QCOMPARE(texts[2].Text + "|" + texts[3].Text, c.FirstRow);
            QCOMPARE(texts[40].Text, c.Average);
            const QString figures = StatisticsTexts(list).first();
            QVERIFY2(figures.contains(c.WinRate) && figures.contains(c.Games), qPrintable(figures));
        }

        // Arabic (Egypt): Arabic-Indic digits in every place, time, date and figure, none left
        // in Latin digits beside them.
        const TDefaultLocale arabic("ar_EG");
        for (const TScoreText& t : ScoreTexts(*list.CurrentPlayer, LevelBeginner))
            QVERIFY2(!HasLatinDigit(t.Text), qPrintable(t.Text));
        QCOMPARE(ScoreTexts(*list.CurrentPlayer, LevelBeginner)[2].Text,
                 QString::fromUtf8("٧ seconds"));
        const QStringList statistics = StatisticsTexts(list);
        QCOMPARE(statistics.size(), 1 + 2 * 5);
        for (const QString& t : statistics) QVERIFY2(!HasLatinDigit(t), qPrintable(t));
        QVERIFY(statistics.first().contains(QString::fromUtf8("Win rate: ٢٨٫٦ %")));
    }
};

QTEST_MAIN(LocaleDigitsTest)
#include "LocaleDigitsTest.moc"
