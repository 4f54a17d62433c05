// SPDX-License-Identifier: GPL-3.0-or-later
// The player selection window against a real store file.
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QtTest>
#include <filesystem>

#include "SelectProbe.h"
#include "dialogs/uSelect.h"
#include "widgets/MessageBox.h"

namespace {
// Stands for the main window: selects through the store and records each player made current
// with the level its first game starts at.
struct TSelections {
    QStringList Calls;
    TSelectPlayer For(TPlayerList& list) {
        return [this, &list](const std::string& name) {
            const TPlayer* p = list.SelectPlayer(name);
            if (p)
                Calls << QString::fromStdString(p->Name) + " at level " +
                             QString::number(p->LastSize);
            return p != nullptr;
        };
    }
};

struct TMessages {
    QStringList Texts;
    QList<TMessageKind> Kinds;
    bool Answer = true;
    TMessages() {
        SetMessageBoxHook([this](TMessageKind kind, QWidget*, const QString&, const QString& text) {
            Texts << text;
            Kinds << kind;
            return Answer;
        });
    }
    ~TMessages() { SetMessageBoxHook({}); }
};

QByteArray FileText(const std::filesystem::path& file) {
    QFile f(QString::fromStdString(file.string()));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}
}  // namespace

class SelectTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> Dir;
    std::filesystem::path File;

    // A store with the players given, one of them current (none for -1).
    std::unique_ptr<TPlayerList> Store(const QStringList& names, int current) {
        auto list = std::make_unique<TPlayerList>(File);
        for (const QString& n : names) list->SelectPlayer(n.toStdString());
        list->Close();
        list->LoadPlayers();
        if (current >= 0) list->SelectPlayer(names[current].toStdString());
        return list;
    }

    static void Show(TfrmSelect& form) {
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
    }

private slots:
    void init() {
        Dir = std::make_unique<QTemporaryDir>();
        File = std::filesystem::path(Dir->path().toStdString()) / "registry.reg";
    }

    void layoutOfTheWindow() {
        TPlayerList list(File);
        TSelections window;
        TfrmSelect form(list, window.For(list));
        QCOMPARE(form.windowTitle(), QStringLiteral("Select player"));
        QCOMPARE(form.size(), QSize(250, 64));
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QCOMPARE(Probe(form).cmbPlayer->geometry(), QRect(8, 8, 133, 21));
        QVERIFY(Probe(form).cmbPlayer->isEditable());
        QCOMPARE(Probe(form).btnOK->geometry(), QRect(164, 8, 75, 21));
        QCOMPARE(Probe(form).btnOK->text(), QStringLiteral("&OK"));
        QVERIFY(Probe(form).btnOK->isDefault());
        QCOMPARE(Probe(form).Button1->geometry(), QRect(8, 36, 75, 21));
        QCOMPARE(Probe(form).Button1->text(), QStringLiteral("Delete"));
        QCOMPARE(Probe(form).Button2->geometry(), QRect(164, 36, 75, 21));
        QCOMPARE(Probe(form).Button2->text(), QStringLiteral("Cancel"));
    }

    void firstStartClosesOnlyWithAName() {
        TMessages boxes;
        TPlayerList list(File);
        TSelections window;
        TfrmSelect form(list, window.For(list));
        Show(form);
        QCOMPARE(Probe(form).cmbPlayer->count(), 0);
        QCOMPARE(Probe(form).cmbPlayer->currentText(), QString());

        // OK, Cancel, Escape and the close box do nothing while the box is empty.
        QTest::mouseClick(Probe(form).btnOK, Qt::LeftButton);
        QVERIFY(form.isVisible());
        QTest::mouseClick(Probe(form).Button2, Qt::LeftButton);
        QVERIFY(form.isVisible());
        QTest::keyClick(&form, Qt::Key_Escape);
        QVERIFY(form.isVisible());
        form.close();
        QVERIFY(form.isVisible());

        // Names that cannot create a player keep it open as well, without a word.
        for (const char* bad : {"<Overall>", "a\\b", "what?", "  x|y"}) {
            Probe(form).cmbPlayer->setEditText(QString::fromLatin1(bad));
            QTest::mouseClick(Probe(form).btnOK, Qt::LeftButton);
            QVERIFY2(form.isVisible(), bad);
        }
        QVERIFY(boxes.Texts.isEmpty());
        QVERIFY(window.Calls.isEmpty());

        Probe(form).cmbPlayer->setEditText(QString());
        QTest::keyClicks(Probe(form).cmbPlayer->lineEdit(), QStringLiteral("Ann"));
        QTest::keyClick(Probe(form).cmbPlayer->lineEdit(), Qt::Key_Return);
        QVERIFY(!form.isVisible());
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QVERIFY(list.CurrentPlayer);
        QCOMPARE(list.CurrentPlayer->Name, std::string("Ann"));
        QCOMPARE(window.Calls, QStringList{"Ann at level 0"});
        QVERIFY(list.CurrentPlayer->ClickStartsNewGame);  // a new player's defaults
    }

    void firstStartLeftWithCancelStillHasAPlayer() {
        TPlayerList list(File);
        TSelections window;
        TfrmSelect form(list, window.For(list));
        Show(form);
        Probe(form).cmbPlayer->setEditText(QStringLiteral("Zoe"));
        QTest::mouseClick(Probe(form).Button2, Qt::LeftButton);
        QVERIFY(!form.isVisible());
        QVERIFY(list.CurrentPlayer);
        QCOMPARE(list.CurrentPlayer->Name, std::string("Zoe"));
        QCOMPARE(window.Calls, QStringList{"Zoe at level 0"});
    }

    void choosingAnotherPlayerSavesTheOneLeft() {
        TSelections window;
        auto list = Store({"Ann", "Bob"}, 0);
        list->CurrentPlayer->Marks = true;
        list->CurrentPlayer->LastSize = LevelExpert;
        TfrmSelect form(*list, window.For(*list));
        Show(form);
        QCOMPARE(Probe(form).cmbPlayer->count(), 2);
        QCOMPARE(Probe(form).cmbPlayer->currentText(),
                 QStringLiteral("Ann"));  // the current player

        // Cancel with a name chosen: nothing changes.
        const QByteArray before = FileText(File);
        Probe(form).cmbPlayer->setCurrentIndex(1);
        form.reject();
        QVERIFY(!form.isVisible());
        QCOMPARE(list->CurrentPlayer->Name, std::string("Ann"));
        QCOMPARE(FileText(File), before);

        Show(form);
        Probe(form).cmbPlayer->setCurrentIndex(1);
        window.Calls.clear();
        QTest::mouseClick(Probe(form).btnOK, Qt::LeftButton);
        QVERIFY(!form.isVisible());
        QCOMPARE(list->CurrentPlayer->Name, std::string("Bob"));
        QCOMPARE(window.Calls, QStringList{"Bob at level 0"});
        TPlayerList reread(File);
        auto ann = reread.LoadPlayer("Ann");
        QVERIFY(ann->Marks);
        QCOMPARE(ann->LastSize, std::uint8_t(LevelExpert));

        // OK with the current player's own name applies it again: a new game at its level.
        list->CurrentPlayer->LastSize = LevelIntermediate;
        Show(form);
        window.Calls.clear();
        form.accept();
        QCOMPARE(window.Calls, QStringList{"Bob at level 1"});
    }

    void aNameInOtherLetterCaseIsRefusedWithAReason() {
        TMessages boxes;
        TSelections window;
        auto list = Store({"Ann"}, 0);
        TfrmSelect form(*list, window.For(*list));
        Show(form);
        Probe(form).cmbPlayer->setEditText(QStringLiteral("ANN"));
        form.accept();
        QVERIFY(form.isVisible());
        QCOMPARE(boxes.Kinds, QList<TMessageKind>{TMessageKind::Error});
        QVERIFY(boxes.Texts[0].contains("\"ANN\"") && boxes.Texts[0].contains("\"Ann\""));
        QCOMPARE(list->Count(), 1);
        // Cancel with that name closes as Cancel always does: nothing is created, nothing said.
        form.reject();
        QVERIFY(!form.isVisible());
        QCOMPARE(boxes.Texts.size(), 1);
        QCOMPARE(list->Count(), 1);
        QCOMPARE(list->CurrentPlayer->Name, std::string("Ann"));
    }

    // The box offers the listed names in its list but never completes what is typed.
    void aTypedNameIsTakenAsTyped() {
        TMessages boxes;
        TSelections window;
        auto list = Store({"Annabel", "Bob"}, 0);
        TfrmSelect form(*list, window.For(*list));
        Show(form);
        QCOMPARE(Probe(form).cmbPlayer->count(), 2);
        Probe(form).cmbPlayer->clearEditText();
        QTest::keyClicks(Probe(form).cmbPlayer->lineEdit(), QStringLiteral("A"));
        QCOMPARE(Probe(form).cmbPlayer->currentText(), QStringLiteral("A"));
        QTest::keyClicks(Probe(form).cmbPlayer->lineEdit(), QStringLiteral("nn"));
        QCOMPARE(Probe(form).cmbPlayer->currentText(), QStringLiteral("Ann"));
        QTest::keyClick(Probe(form).cmbPlayer->lineEdit(), Qt::Key_Return);
        QVERIFY(!form.isVisible());
        QCOMPARE(list->CurrentPlayer->Name, std::string("Ann"));
        QCOMPARE(list->Count(), 3);

        // Another spelling of a listed name stays as typed, so its refusal is shown.
        Show(form);
        QCOMPARE(Probe(form).cmbPlayer->count(), 3);
        Probe(form).cmbPlayer->clearEditText();
        QTest::keyClicks(Probe(form).cmbPlayer->lineEdit(), QStringLiteral("bob"));
        QTest::keyClick(Probe(form).cmbPlayer->lineEdit(), Qt::Key_Return);
        QVERIFY(form.isVisible());
        QCOMPARE(Probe(form).cmbPlayer->currentText(), QStringLiteral("bob"));
        QCOMPARE(boxes.Kinds, QList<TMessageKind>{TMessageKind::Error});
        QVERIFY(boxes.Texts[0].contains("\"bob\"") && boxes.Texts[0].contains("\"Bob\""));
        QCOMPARE(list->CurrentPlayer->Name, std::string("Ann"));
        form.reject();
    }

    void deletingAPlayer() {
        TMessages boxes;
        TSelections window;
        auto list = Store({"Ann", "Bob", "Cy"}, 0);
        TfrmSelect form(*list, window.For(*list));
        Show(form);

        // No: nothing changes.
        boxes.Answer = false;
        Probe(form).cmbPlayer->setCurrentIndex(1);
        QTest::mouseClick(Probe(form).Button1, Qt::LeftButton);
        QCOMPARE(boxes.Texts, QStringList{"Are you sure you want to delete player Bob"});
        QCOMPARE(boxes.Kinds, QList<TMessageKind>{TMessageKind::Confirmation});
        QCOMPARE(Probe(form).cmbPlayer->count(), 3);
        QCOMPARE(list->Count(), 3);

        // Yes: gone from the list, the box and the store; the first player is shown.
        boxes.Answer = true;
        boxes.Texts.clear();
        boxes.Kinds.clear();
        QTest::mouseClick(Probe(form).Button1, Qt::LeftButton);
        QCOMPARE(Probe(form).cmbPlayer->count(), 2);
        QCOMPARE(Probe(form).cmbPlayer->itemText(1), QStringLiteral("Cy"));
        QCOMPARE(Probe(form).cmbPlayer->currentText(), QStringLiteral("Ann"));
        QVERIFY(!list->FindPlayer("Bob"));
        QVERIFY(!FileText(File).contains("Players\\Bob"));
        QVERIFY(FileText(File).contains("Players\\Cy\\Expert"));

        // The player in use is not deleted, and not asked about.
        boxes.Texts.clear();
        boxes.Kinds.clear();
        Probe(form).cmbPlayer->setCurrentIndex(0);
        QTest::mouseClick(Probe(form).Button1, Qt::LeftButton);
        QCOMPARE(boxes.Kinds, QList<TMessageKind>{TMessageKind::Error});
        QVERIFY(list->FindPlayer("Ann"));

        // A typed name no player bears: asked, then an error, and nothing deleted.
        boxes.Texts.clear();
        boxes.Kinds.clear();
        Probe(form).cmbPlayer->setEditText(QStringLiteral("cy"));
        QTest::mouseClick(Probe(form).Button1, Qt::LeftButton);
        QCOMPARE(boxes.Kinds,
                 (QList<TMessageKind>{TMessageKind::Confirmation, TMessageKind::Error}));
        QVERIFY(list->FindPlayer("Cy"));
        QVERIFY(FileText(File).contains("Players\\Cy"));
        QCOMPARE(Probe(form).cmbPlayer->count(), 2);

        // A typed name of a listed player is deleted and leaves the box's list as well.
        boxes.Texts.clear();
        Probe(form).cmbPlayer->setEditText(QStringLiteral("Cy"));
        QTest::mouseClick(Probe(form).Button1, Qt::LeftButton);
        QCOMPARE(Probe(form).cmbPlayer->count(), 1);
        QVERIFY(!list->FindPlayer("Cy"));

        // The deletion stands after Cancel.
        form.reject();
        QVERIFY(!form.isVisible());
        TPlayerList reread(File);
        reread.LoadPlayers();
        QCOMPARE(reread.Count(), 1);
    }

    void changePlayerIsModal() {
        TSelections window;
        auto list = Store({"Ann", "Bob"}, 0);
        TfrmSelect form(*list, window.For(*list));
        QTimer::singleShot(0, &form, [&] {
            Probe(form).cmbPlayer->setCurrentIndex(1);
            QTest::mouseClick(Probe(form).btnOK, Qt::LeftButton);
        });
        Changeplayer1Click(form);
        QCOMPARE(list->CurrentPlayer->Name, std::string("Bob"));
        QCOMPARE(window.Calls, QStringList{"Bob at level 0"});
    }
};

QTEST_MAIN(SelectTest)
#include "SelectTest.moc"
