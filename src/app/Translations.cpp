// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "platform/Paths.h"
#include "platform/Translate.h"

namespace {
bool IsSourceLanguage(const QString& name) {
    return name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX") ||
           name == QLatin1String("en") || name.startsWith(QLatin1String("en_"));
}

std::string TranslateThroughQt(const char* context, const char* source,
                               const char* disambiguation) {
    return QCoreApplication::translate(context, source, disambiguation).toStdString();
}
}  // namespace

QStringList TranslationCandidates(const QStringList& uiLanguages) {
    QStringList names;
    for (QString name : uiLanguages) {
        name.replace(QLatin1Char('-'), QLatin1Char('_'));
        // "de_DE.UTF-8" and "sr_RS@latin" as the environment may spell them.
        name = name.left(name.indexOf(QLatin1Char('.'))).left(name.indexOf(QLatin1Char('@')));
        if (IsSourceLanguage(name)) break;
        if (!names.contains(name)) names << name;
        const QString language = name.left(name.indexOf(QLatin1Char('_')));
        if (!names.contains(language)) names << language;
    }
    return names;
}

QString InstallTranslations() {
    const QStringList candidates = TranslationCandidates(QLocale::system().uiLanguages());
    if (candidates.isEmpty()) return {};
    std::vector<std::string> languages;
    for (const QString& name : candidates) languages.push_back(name.toStdString());
    i18n::SetLanguages(std::move(languages));
    for (const QString& name : candidates) {
        for (const std::string& dir : ShippedDirs()) {
            const QString file = QString::fromStdString(dir) +
                                 QStringLiteral("translations/kestrove_") + name +
                                 QStringLiteral(".qm");
            if (!QFileInfo::exists(file)) continue;
            auto* own = new QTranslator(QCoreApplication::instance());
            if (!own->load(file)) {
                delete own;
                continue;
            }
            QCoreApplication::installTranslator(own);
            // Qt's own: qtbase_pt_BR, else qtbase_pt (QTranslator drops the country itself).
            auto* qt = new QTranslator(QCoreApplication::instance());
            if (qt->load(QStringLiteral("qtbase_") + name,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
                QCoreApplication::installTranslator(qt);
            else
                delete qt;
            i18n::SetTranslateHook(&TranslateThroughQt);
            return name;
        }
    }
    return {};
}
