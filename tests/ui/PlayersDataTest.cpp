// SPDX-License-Identifier: GPL-3.0-or-later
// The Options menu's players data commands, with their dialogs answered by a recorder.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest/QtTest>

#include "UiFixture.h"
#include "app/Application.h"
#include "platform/IniFile.h"
#include "players/Scores.h"
#include "widgets/FileDialog.h"
#include "widgets/ProgressWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {
QByteArray FileText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Answers every file dialog with the next path given (an empty one cancels), and keeps what
// each dialog asked.
struct TDialogAnswers {
    QStringList Paths;
    QList<TFileDialog> Asked;
    TDialogAnswers() {
        SetFileDialogHook([this](TFileDialog& dialog, QWidget*) {
            Asked << dialog;
            const QString path = Paths.isEmpty() ? QString() : Paths.takeFirst();
            if (path.isEmpty()) return false;
            dialog.FileName = path;
            return true;
        });
    }
    ~TDialogAnswers() { SetFileDialogHook({}); }
};
}  // namespace

class PlayersDataTest : public QObject {
    Q_OBJECT

private slots:
    void theDialogsAskForAnIniFileWithoutQuestions() {
        TShownWindow form;
        TDialogAnswers answers;
        QVERIFY(form->Exportplayersdata1->isEnabled());
        QVERIFY(form->Importplayersdata1->isEnabled());
        form->Exportplayersdata1->trigger();
        form->Importplayersdata1->trigger();
        QCOMPARE(answers.Asked.size(), 2);
        const TFileDialog& save = answers.Asked[0];
        const TFileDialog& open = answers.Asked[1];
        QCOMPARE(save.Name, QStringLiteral("sdExport"));
        QCOMPARE(save.Kind, TFileDialog::dkSave);
        QCOMPARE(open.Name, QStringLiteral("odIMport"));
        QCOMPARE(open.Kind, TFileDialog::dkOpen);
        for (const TFileDialog& d : answers.Asked) {
            QCOMPARE(d.DefaultExt, QStringLiteral("INI"));
            QCOMPARE(d.QtFilter(), QStringLiteral("INI files (*.INI);;All files (*)"));
            QVERIFY(!d.OverwritePrompt);
            QVERIFY(!d.FileMustExist);
        }
        // Cancelled: nothing written, nothing imported, the same player.
        QCOMPARE(form->windowTitle(), QStringLiteral("Player - Kestrove"));
        QCOMPARE(form->players().Count(), 1);
    }

    void anExportImportsIntoAnotherStoreAndEndsWithTheDefaultPlayer() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("players.INI"));
        {
            TShownWindow form;
            TDialogAnswers answers;
            TPlayer& player = *form->players().CurrentPlayer;
            form->Marks1->trigger();
            form->Expert1->trigger();
            AddScore(player, LevelExpert, 123, DayCountOf(2024, 5, 1) + 0.9, false);
            answers.Paths << path;
            form->Exportplayersdata1->trigger();
            QVERIFY(FileText(path).contains("Player0=Player"));
        }
        // Another installation: an empty store with one player of its own.
        SeedPlayerStore("Other");
        TShownWindow form;
        TDialogAnswers answers;
        answers.Paths << path;
        form->Importplayersdata1->trigger();
        QCOMPARE(form->windowTitle(), QStringLiteral("DefaultPlayer - Kestrove"));
        QCOMPARE(form->players().CurrentPlayer->Name, std::string("DefaultPlayer"));
        // DefaultPlayer's level (Beginner) in a new game.
        QVERIFY(form->Beginner1->isChecked());
        QCOMPARE(form->game().FieldWidth(), 8);
        QCOMPARE(form->game().GameState(), gsPlaying);
        QCOMPARE(form->game().ElapsedSeconds(), 0);
        const TPlayer* imported = form->players().FindPlayer("Player");
        QVERIFY(imported);
        QVERIFY(imported->Marks);
        QCOMPARE(int(imported->LastSize), LevelExpert);
        QCOMPARE(imported->BestTimes[LevelExpert][0]->Score, 123);
        QCOMPARE(imported->BestTimes[LevelExpert][0]->Date, DayCountOf(2024, 5, 2));
    }

    // A typed name gets the default extension only when no file of that name exists, and finds
    // the file with the extension in any letter case.
    void theDefaultExtensionIsAddedOnlyWhenNoFileHasTheTypedName() {
        QTemporaryDir dir;
        for (const char* name : {"players.ini", "plain", "Upper.INI", "mixed.Ini", "notes.txt"})
            QFile(dir.filePath(QString::fromLatin1(name))).open(QIODevice::WriteOnly);
        const struct {
            const char *Typed, *Chosen;
        } cases[] = {
            {"players", "players.ini"}, {"plain", "plain"},         {"Upper", "Upper.INI"},
            {"mixed", "mixed.Ini"},     {"upper", "upper.INI"},     {"notes", "notes.INI"},
            {"new", "new.INI"},         {"given.ext", "given.ext"},
        };
        for (const auto& c : cases)
            QCOMPARE(WithDefaultExtension(dir.filePath(QString::fromLatin1(c.Typed)),
                                          QStringLiteral("INI")),
                     dir.filePath(QString::fromLatin1(c.Chosen)));
    }

    // The real dialog: "players" typed for players.ini imports it; a name of no file says so
    // and the import ends as ever, with the default player.
    void importTakesTheTypedNameAndReportsAMissingFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("players.ini"));
        {
            TShownWindow form;
            TDialogAnswers answers;
            form->Marks1->trigger();
            answers.Paths << path;
            form->Exportplayersdata1->trigger();
            QVERIFY(FileText(path).contains("Player0=Player"));
        }
        SeedPlayerStore("Other");
        TShownWindow form;
        form->odIMport.InitialDir = dir.path();
        auto typeInto = [](const QString& typed) {
            // Once the dialog has listed its folder and selected the file chosen last time.
            QTimer::singleShot(300, [typed] {
                auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                QVERIFY(name);
                name->setText(typed);
                QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
            });
        };
        typeInto(QStringLiteral("players"));
        form->Importplayersdata1->trigger();
        QCOMPARE(form->odIMport.FileName, path);
        QVERIFY(form.Messages.isEmpty());
        QVERIFY(form->players().FindPlayer("Player"));

        typeInto(QStringLiteral("nobody"));
        form->Importplayersdata1->trigger();
        QCOMPARE(form.Messages,
                 QStringList{QStringLiteral("The file \"%1\" was not found: no players were "
                                            "imported from it.")
                                 .arg(dir.filePath(QStringLiteral("nobody.INI")))});
        QCOMPARE(form->windowTitle(), QStringLiteral("DefaultPlayer - Kestrove"));
    }

    void aFailedExportEndsInOneErrorBoxNamingTheFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("missing/players.INI"));
        TShownWindow form;
        TDialogAnswers answers;
        answers.Paths << path;
        // Through the application's event handling, as a menu click runs it.
        QMetaObject::invokeMethod(form->Exportplayersdata1, &QAction::trigger,
                                  Qt::QueuedConnection);
        QTRY_COMPARE(form.Messages.size(), 1);
        QCOMPARE(form.Messages[0], QStringLiteral("Unable to write to ") + path);
        QVERIFY(!QFile::exists(path));
        QCOMPARE(form->windowTitle(), QStringLiteral("Player - Kestrove"));
    }

    // A long import shows the players counted and its Cancel leaves everything as it was; let
    // through, it ends with the default player as ever.
    void aLongImportShowsItsProgressAndCancelChangesNothing() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("many.ini"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QByteArray text = "[Players]\nCount=300\n";
            for (int n = 0; n < 300; ++n)
                text += "Player" + QByteArray::number(n) + "=P" + QByteArray::number(n) + "\n";
            file.write(text);
        }
        TShownWindow form;
        TDialogAnswers answers;
        const auto delay =
            std::exchange(TProgressWindow::DefaultDelay, std::chrono::milliseconds(0));
        const QString store = QString::fromStdString(form->players().FileName().string());
        const QByteArray before = FileText(store);
        QString shown;
        const auto cancelWhenShown = [&] {
            QTimer::singleShot(0, [&] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* p = qobject_cast<TProgressWindow*>(w); p && p->isVisible()) {
                        shown = p->lblCount->text();
                        p->btnCancel->click();
                    }
            });
        };
        answers.Paths << path;
        cancelWhenShown();
        form->Importplayersdata1->trigger();
        QVERIFY2(shown.endsWith(QStringLiteral(" of 300 players")), qPrintable(shown));
        QCOMPARE(FileText(store), before);
        QCOMPARE(form->players().Count(), 1);
        QCOMPARE(form->windowTitle(), QStringLiteral("Player - Kestrove"));

        answers.Paths << path;
        form->Importplayersdata1->trigger();
        TProgressWindow::DefaultDelay = delay;
        QCOMPARE(form->players().Count(), 302);
        QCOMPARE(form->windowTitle(), QStringLiteral("DefaultPlayer - Kestrove"));
        QVERIFY(FileText(store).contains("P299"));
    }
};

// The program's own application object, whose error box reports what a handler throws.
int main(int argc, char** argv) {
    TApplication app(argc, argv);
    PlayersDataTest suite;
    return QTest::qExec(&suite, argc, argv);
}
#include "PlayersDataTest.moc"
