// SPDX-License-Identifier: GPL-3.0-or-later
// The best-times window, and the picture a new first place records of the window.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QtTest/QtTest>
#include <filesystem>

#include "InkColumns.h"
#include "ScoreProbe.h"
#include "dialogs/uHiScore.h"
#include "widgets/MessageBox.h"

namespace {
void SetTimes(TPlayer& p, int level, std::initializer_list<int> times) {
    int i = 0;
    for (int t : times) {
        p.BestTimes[level][i]->Score = t;
        p.BestTimes[level][i]->Name = p.Name;
        p.BestTimes[level][i]->Date = 45000.0 + i;
        ++i;
    }
    SortScores(p.BestTimes[level]);
}

struct TMessages {
    QStringList Texts;
    QList<TMessageKind> Kinds;
    TMessages() {
        SetMessageBoxHook([this](TMessageKind kind, QWidget*, const QString&, const QString& text) {
            Texts << text;
            Kinds << kind;
            return true;
        });
    }
    ~TMessages() { SetMessageBoxHook({}); }
};

}  // namespace

class HiScoreTest : public QObject {
    Q_OBJECT

    QTemporaryDir Store;
    std::filesystem::path StoreFile() const {
        return std::filesystem::path(Store.path().toStdString()) / "registry.reg";
    }

private slots:
    void layoutOfTheWindow() {
        TfrmScore form;
        QCOMPARE(form.windowTitle(), QStringLiteral("Hi Scores"));
        QCOMPARE(form.size(), QSize(296, 284));
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QVERIFY(!form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(Probe(form).tabScore->geometry(), QRect(4, 4, 285, 237));
        QCOMPARE(Probe(form).pbxScore->parentWidget(), Probe(form).tabScore);
        QCOMPARE(Probe(form).pbxScore->geometry(), QRect(4, 24, 277, 209));
        QCOMPARE(Probe(form).Label1->geometry(), QRect(4, 255, 32, 13));
        QCOMPARE(Probe(form).Label1->text(), QStringLiteral("Player:"));
        QCOMPARE(Probe(form).cmbPlayer->geometry(), QRect(40, 251, 162, 21));
        QVERIFY(!Probe(form).cmbPlayer->isEditable());
        QCOMPARE(Probe(form).btnOK->geometry(), QRect(212, 247, 75, 25));
        QCOMPARE(Probe(form).btnOK->text(), QStringLiteral("&OK"));
        QVERIFY(Probe(form).btnOK->isDefault());
        QCOMPARE(Probe(form).tabScore->Tabs->count(), 3);
        QCOMPARE(Probe(form).tabScore->Tabs->tabText(0), QStringLiteral("Beginner"));
        QCOMPARE(Probe(form).tabScore->Tabs->tabText(1), QStringLiteral("Intermediate"));
        QCOMPARE(Probe(form).tabScore->Tabs->tabText(2), QStringLiteral("Expert"));
        QCOMPARE(Probe(form).tabScore->TabIndex(), 0);
    }

    void theFortyOneTexts() {
        TPlayer p("Ann");
        SetTimes(p, LevelBeginner, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100});
        AddScore(p, LevelBeginner, 500, 45100.0, false);  // place 11 is neither shown nor averaged
        const QVector<TScoreText> texts = ScoreTexts(p, LevelBeginner);
        QCOMPARE(texts.size(), 41);
        for (int n = 1; n <= 10; ++n) {
            const int y = (n - 1) * 18 + 2;
            const TScoreText* row = &texts[(n - 1) * 4];
            QCOMPARE(row[0].Text, QString::number(n) + ".");
            QCOMPARE(row[0].X, 20);
            QVERIFY(row[0].RightAligned);
            QCOMPARE(row[1].Text, QStringLiteral("Ann"));
            QCOMPARE(row[1].X, 24);
            QVERIFY(!row[1].RightAligned);
            QCOMPARE(row[2].Text, QString::number(n * 10) + " seconds");
            QCOMPARE(row[2].X, 200);
            QVERIFY(row[2].RightAligned);
            QCOMPARE(row[3].Text, ScoreDateText(45000.0 + n - 1));
            QCOMPARE(row[3].X, 214);
            QVERIFY(!row[3].RightAligned);
            for (int i = 0; i < 4; ++i) QCOMPARE(row[i].Y, y);
        }
        QCOMPARE(texts[40].Text, QStringLiteral("Average : 55 seconds"));
        QCOMPARE(texts[40].X, 4);
        QCOMPARE(texts[40].Y, 184);
        QVERIFY(!texts[40].RightAligned);

        // A fresh table: empty names, 999 seconds, the placeholder's date, average 999.
        const QVector<TScoreText> fresh = ScoreTexts(TPlayer("Bob"), LevelExpert);
        QCOMPARE(fresh[1].Text, QString());
        QCOMPARE(fresh[2].Text, QStringLiteral("999 seconds"));
        QCOMPARE(fresh[3].Text,
                 QLocale::system().toString(QDate(1999, 9, 21), QLocale::ShortFormat));
        QCOMPARE(fresh[40].Text, QStringLiteral("Average : 999 seconds"));
        QCOMPARE(ScoreDateText(std::nan("")), QString());
    }

    void showingPicksTheCurrentPlayerAndLevel() {
        TPlayerList list(StoreFile());
        TfrmScore form;
        Probe(form).Players = &list;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Nobody current: only "<Overall>".
        QCOMPARE(Probe(form).cmbPlayer->count(), 1);
        QCOMPARE(Probe(form).cmbPlayer->currentText(), QStringLiteral("<Overall>"));
        form.hide();

        list.SelectPlayer("Ann");
        list.SelectPlayer("Bob");
        list.CurrentPlayer->LastSize = LevelExpert;
        form.show();
        QCOMPARE(Probe(form).cmbPlayer->count(), 3);
        QCOMPARE(Probe(form).cmbPlayer->itemText(0), QStringLiteral("<Overall>"));
        QCOMPARE(Probe(form).cmbPlayer->itemText(1), QStringLiteral("Ann"));
        QCOMPARE(Probe(form).cmbPlayer->currentText(), QStringLiteral("Bob"));
        QCOMPARE(Probe(form).tabScore->TabIndex(), 2);
        form.hide();

        // Custom has no tab: the one shown last stays.
        Probe(form).tabScore->SetTabIndex(1);
        list.CurrentPlayer->LastSize = LevelCustom;
        form.show();
        QCOMPARE(Probe(form).tabScore->TabIndex(), 1);
        form.hide();
    }

    void paintsTheOverallTableWithItsAlignments() {
        TPlayerList list(StoreFile());
        list.SelectPlayer("A");
        SetTimes(*list.CurrentPlayer, LevelBeginner, {30, 50});
        list.SelectPlayer("B");
        SetTimes(*list.CurrentPlayer, LevelBeginner, {40});

        TfrmScore form;
        Probe(form).Players = &list;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        Probe(form).cmbPlayer->setCurrentIndex(0);
        Probe(form).tabScore->SetTabIndex(0);

        const QVector<TScoreText> texts = ScoreTexts(*list.FindPlayer("<Overall>"), 0);
        QCOMPARE(texts[1].Text, QStringLiteral("A"));
        QCOMPARE(texts[2].Text, QStringLiteral("30 seconds"));
        QCOMPARE(texts[5].Text, QStringLiteral("B"));
        QCOMPARE(texts[9].Text, QStringLiteral("A"));
        QCOMPARE(texts[10].Text, QStringLiteral("50 seconds"));
        QCOMPARE(texts[14].Text, QStringLiteral("999 seconds"));

        const QImage shot = Probe(form).pbxScore->grab().toImage();
        // Row 1: the place ends at 20, the name starts at 24, the time ends at 200, the date
        // starts at 214; nothing is drawn between the time and the date.
        const QList<int> place = InkColumns(shot, 2, 14, 0, 22);
        QVERIFY(!place.isEmpty());
        QVERIFY(place.last() <= 20 && place.last() >= 14);
        const QList<int> name = InkColumns(shot, 2, 14, 22, 60);
        QVERIFY(!name.isEmpty());
        QVERIFY(name.first() >= 24 && name.first() <= 26);
        const QList<int> time = InkColumns(shot, 2, 14, 100, 213);
        QVERIFY(!time.isEmpty());
        QVERIFY(time.last() <= 200 && time.last() >= 194);
        const QList<int> date = InkColumns(shot, 2, 14, 201, 276);
        QVERIFY(!date.isEmpty());
        QVERIFY(date.first() >= 214 && date.first() <= 216);
        // The average at y = 184 from x = 4; nothing below it.
        const QList<int> average = InkColumns(shot, 184, 196, 0, 276);
        QVERIFY(!average.isEmpty());
        QVERIFY(average.first() >= 4 && average.first() <= 6);
        QVERIFY(InkColumns(shot, 200, shot.height() - 1, 0, 276).isEmpty());

        // Switching to one player's table repaints with that table.
        Probe(form).cmbPlayer->setCurrentText(QStringLiteral("B"));
        QCOMPARE(ScoreTexts(*list.FindPlayer("B"), 0)[2].Text, QStringLiteral("40 seconds"));
        if (qEnvironmentVariableIsSet("KESTROVE_SHOT"))
            form.grab().save(qEnvironmentVariable("KESTROVE_SHOT"));
        form.hide();
    }

    void theRecordPictureIsTheWidgetsLook() {
        QWidget widget;
        widget.setFixedSize(300, 200);
        widget.setAutoFillBackground(true);
        QPalette palette;
        palette.setColor(QPalette::Window, QColor(0x12, 0x34, 0x56));
        widget.setPalette(palette);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        const TPixelImage picture = WidgetPicture(widget);
        QCOMPARE(picture.Width, 300);
        QCOMPARE(picture.Height, 200);
        QCOMPARE(picture.Pixels[150 * 300 + 299] & 0xFFFFFFu, 0x123456u);

        QTemporaryDir dir;
        const std::string path = SaveRecordPicture("P", 0, 42, picture, dir.path().toStdString());
        QCOMPARE(QString::fromStdString(path), dir.filePath("P0.bmp"));
        QImage read(dir.filePath("P0.bmp"));  // a BMP that other programs read as well
        QCOMPARE(read.size(), QSize(300, 200));
        QCOMPARE(read.pixel(299, 150) & 0xFFFFFFu, 0x123456u);
    }
};

QTEST_MAIN(HiScoreTest)
#include "HiScoreTest.moc"
