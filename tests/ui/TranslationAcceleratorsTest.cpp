// SPDX-License-Identifier: GPL-3.0-or-later
// In every language, no two items of one menu (the menu bar, each menu and submenu) and no two
// controls of one window share an accelerator letter.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QtTest/QtTest>

#include "TranslatedWindows.h"

namespace {
// Every menu and submenu's clashes, and each window's, named.
QStringList AllClashes() {
    TTranslatedWindows windows;
    QStringList found;
    const auto menu = [&](const QString& name, const QList<QAction*>& actions) {
        std::vector<std::pair<QString, QString>> texts;
        for (const QAction* a : actions)
            if (!a->isSeparator())
                texts.push_back({a->menu() ? a->menu()->objectName() : a->objectName(), a->text()});
        for (const QString& clash : Clashes(texts)) found << name + QStringLiteral(": ") + clash;
    };
    QMenuBar* bar = windows.Form->menuBar();
    menu(QStringLiteral("menu bar"), bar->actions());
    for (QMenu* m : bar->findChildren<QMenu*>())
        menu(QStringLiteral("menu ") + m->title(), m->actions());
    for (const auto& [name, window] : windows.Windows)
        for (const QString& clash : Clashes(AcceleratedTexts(*window)))
            found << name + QStringLiteral(": ") + clash;
    return found;
}
}  // namespace

class TranslationAcceleratorsTest : public QObject {
    Q_OBJECT

private slots:
    void NoTwoItemsShareALetter_data() { AddLanguageRows(); }
    void NoTwoItemsShareALetter() {
        QFETCH(QString, qm);
        const TLanguageScope language(qm);
        const QStringList clashes = AllClashes();
        KESTROVE_VERIFY_LANGUAGE(clashes, "letters taken twice");
    }

    // A sample translation with clashes in the menu bar, in a menu and in a dialog is caught,
    // each named, the letters compared without regard to case.
    void ClashesAreFoundAndNamed() {
        const TLanguageScope language(QStringLiteral(KESTROVE_FIXTURE_QM));
        const QStringList clashes = AllClashes();
        const auto has = [&](const QString& part) {
            return clashes.filter(part).size() == 1 ||
                   (qWarning() << "missing" << part << "in" << clashes, false);
        };
        QVERIFY(has(QStringLiteral("menu bar: G: '&Gioco' (Game1), '&gestione' (Options1)")));
        QVERIFY(
            has(QStringLiteral("menu &Gioco: N: '&Nuovo' (New1), '&Nastro' (Replaythisboard1)")));
        QVERIFY(
            has(QStringLiteral("custom field: A: '&Altezza:' (Label1), '&Ampiezza:' (Label2)")));
        QCOMPARE(clashes.size(), 3);
    }
};

QTEST_MAIN(TranslationAcceleratorsTest)
#include "TranslationAcceleratorsTest.moc"
