// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every window of the game in every language the build holds: the translations' own checks
// (accelerators, texts that fit) run over these.
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QTranslator>
#include <QtTest/QtTest>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "MainWindowProbe.h"
#include "StoreSeed.h"
#include "dialogs/SoundOptions.h"
#include "dialogs/uAbout.h"
#include "dialogs/uCustom.h"
#include "dialogs/uHiScore.h"
#include "dialogs/uMAP.h"
#include "dialogs/uSelect.h"
#include "dialogs/uSkins.h"
#include "dialogs/uStatistics.h"
#include "dialogs/uSystemTray.h"
#include "platform/Translate.h"
#include "shell/HelpWindow.h"
#include "widgets/MessageBox.h"
#include "widgets/ProgressWindow.h"

// English (no file) and every kestrove_<ll>.qm built beside the game.
inline QList<std::pair<QString, QString>> BuiltLanguages() {
    QList<std::pair<QString, QString>> languages{{QStringLiteral("en"), QString()}};
    const QDir dir(QStringLiteral(KESTROVE_QM_DIR));
    for (const QString& file :
         dir.entryList({QStringLiteral("kestrove_*.qm")}, QDir::Files, QDir::Name))
        languages.append({file.mid(9, file.size() - 12), dir.filePath(file)});
    return languages;
}

// True for a language listed in translations/incomplete: its translation is still under way.
inline bool IsIncomplete(const QString& language) {
    QFile file(QStringLiteral(KESTROVE_SOURCE_DIR "/translations/incomplete"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (QString::fromUtf8(line.trimmed()) == language) return true;
    return false;
}

// Fails naming each problem of the language of the current data row. For a language still
// under way the problems are shown as expected failures: the translator sees them, the suite
// passes, and they fail for real once the language leaves translations/incomplete.
#define KESTROVE_VERIFY_LANGUAGE(problems, what)                                               \
    do {                                                                                       \
        const QString language = QString::fromLatin1(QTest::currentDataTag());                 \
        const QString report =                                                                 \
            QStringLiteral("%1: %2:\n  %3")                                                    \
                .arg(language, QStringLiteral(what), (problems).join(QStringLiteral("\n  "))); \
        if (!(problems).isEmpty() && IsIncomplete(language)) {                                 \
            qWarning("%s", qPrintable(report));                                                \
            QEXPECT_FAIL("", "the language is listed in translations/incomplete", Continue);   \
        }                                                                                      \
        QVERIFY2((problems).isEmpty(), qPrintable(report));                                    \
    } while (false)

inline void AddLanguageRows() {
    QTest::addColumn<QString>("qm");
    for (const auto& [name, file] : BuiltLanguages()) QTest::newRow(qPrintable(name)) << file;
}

// The game's texts in one language while it lives, the floors below the windows included.
class TLanguageScope {
public:
    explicit TLanguageScope(const QString& qm) {
        if (qm.isEmpty()) return;
        if (!Translator.load(qm)) qFatal("cannot load %s", qPrintable(qm));
        QCoreApplication::installTranslator(&Translator);
        i18n::SetTranslateHook([](const char* context, const char* source, const char* which) {
            return QCoreApplication::translate(context, source, which).toStdString();
        });
    }
    ~TLanguageScope() {
        i18n::SetTranslateHook(nullptr);
        QCoreApplication::removeTranslator(&Translator);
    }

private:
    QTranslator Translator;
};

// The main window and each of the other windows, made in the language of the moment and shown
// offscreen, each laid out as the player sees it.
struct TTranslatedWindows {
    std::unique_ptr<TMainWindowProbe> Form;
    std::unique_ptr<TProgressWindow> Progress;
    std::vector<std::pair<QString, QWidget*>> Windows;

    TTranslatedWindows() {
        SetMessageBoxHook(
            [](TMessageKind, QWidget*, const QString&, const QString&) { return true; });
        SeedPlayerStore();
        Form = std::make_unique<TMainWindowProbe>();
        Form->show();
        Windows = {{QStringLiteral("main window"), Form.get()},
                   {QStringLiteral("custom field"), &Form->customWindow()},
                   {QStringLiteral("player select"), &Form->selectWindow()},
                   {QStringLiteral("best times"), &Form->scoreWindow()},
                   {QStringLiteral("skins"), &Form->skinsWindow()},
                   {QStringLiteral("sound"), &Form->soundWindow()},
                   {QStringLiteral("system tray options"), &Form->systemtrayWindow()},
                   {QStringLiteral("about"), &Form->aboutWindow()},
                   {QStringLiteral("statistics"), &Form->statisticsWindow()},
                   {QStringLiteral("map"), &Form->mapWindow()},
                   {QStringLiteral("help"), &Form->helpWindow()}};
        Progress = std::make_unique<TProgressWindow>(
            Form.get(), QCoreApplication::translate("TfrmMain", "Importing players"));
        Progress->Step(9999, 9999);
        Windows.push_back({QStringLiteral("progress"), Progress.get()});
        for (auto& [name, window] : Windows) {
            window->show();
            QCoreApplication::processEvents();
        }
    }
    ~TTranslatedWindows() {
        for (auto& [name, window] : Windows) window->hide();
        Progress.reset();
        Form.reset();
        SetMessageBoxHook({});
    }
};

// The letter after the one "&" of text (an "&&" is a plain ampersand), upper-cased; none: 0.
inline QChar MnemonicOf(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1].toUpper();
    }
    return QChar();
}

// The texts of a window's own controls that can carry an accelerator, with what they are.
inline std::vector<std::pair<QString, QString>> AcceleratedTexts(const QWidget& window) {
    std::vector<std::pair<QString, QString>> texts;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (w->window() != &window) continue;  // a window of its own is checked by itself
        if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            texts.push_back({b->objectName(), b->text()});
        else if (const auto* l = qobject_cast<const QLabel*>(w); l && l->buddy())
            texts.push_back({l->objectName(), l->text()});
        else if (const auto* g = qobject_cast<const QGroupBox*>(w))
            texts.push_back({g->objectName(), g->title()});
        else if (const auto* t = qobject_cast<const QTabBar*>(w))
            for (int i = 0; i < t->count(); ++i)
                texts.push_back({QStringLiteral("tab %1").arg(i), t->tabText(i)});
    }
    return texts;
}

// "letter: 'one', 'other'" for each letter that more than one of texts takes.
inline QStringList Clashes(const std::vector<std::pair<QString, QString>>& texts) {
    QMap<QChar, QStringList> byLetter;
    for (const auto& [what, text] : texts)
        if (const QChar letter = MnemonicOf(text); !letter.isNull())
            byLetter[letter] << QStringLiteral("'%1' (%2)").arg(text, what);
    QStringList clashes;
    for (auto it = byLetter.cbegin(); it != byLetter.cend(); ++it)
        if (it.value().size() > 1)
            clashes << QStringLiteral("%1: %2").arg(it.key(),
                                                    it.value().join(QStringLiteral(", ")));
    return clashes;
}
