// SPDX-License-Identifier: GPL-3.0-or-later
// In every language, every text of every window fits its control as the window lays it out:
// labels, buttons, check boxes, radio buttons, group box titles, tabs, list items and column
// headers. Message boxes size themselves and are left out.
#include <QCheckBox>
#include <QFontDatabase>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTreeWidget>
#include <QtTest/QtTest>

#include "TranslatedWindows.h"

namespace {
// text as drawn: without the "&" of an accelerator, "&&" as one "&".
QString Shown(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

int WidestLine(const QFontMetrics& fm, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

// "window / control: 'text' needs N px, has M" for each text wider than its room.
QStringList TooWide(const QString& windowName, const QWidget& window) {
    QStringList found;
    const auto check = [&](const QWidget* w, const QString& text, int needed, int room) {
        if (needed > room)
            found << QStringLiteral("%1 / %2 (%3): '%4' needs %5 px, has %6")
                         .arg(windowName, w->objectName(),
                              QString::fromLatin1(w->metaObject()->className()), text)
                         .arg(needed)
                         .arg(room);
    };
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (w->window() != &window || !w->isVisibleTo(&window)) continue;
        const QFontMetrics fm = w->fontMetrics();
        QStyle* style = w->style();
        if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
            if (b->text().isEmpty()) continue;
            QStyleOptionButton option;
            option.initFrom(b);
            option.text = b->text();
            const bool box =
                qobject_cast<const QCheckBox*>(b) || qobject_cast<const QRadioButton*>(b);
            const QStyle::SubElement contents = qobject_cast<const QRadioButton*>(b)
                                                    ? QStyle::SE_RadioButtonContents
                                                : box ? QStyle::SE_CheckBoxContents
                                                      : QStyle::SE_PushButtonContents;
            int room = style->subElementRect(contents, &option, b).width();
            // A push button's label keeps clear of its bevel on either side.
            if (!box) room -= 2 * style->pixelMetric(QStyle::PM_ButtonMargin, &option, b) / 2;
            check(b, b->text(), WidestLine(fm, Shown(b->text())), room);
        } else if (const auto* l = qobject_cast<const QLabel*>(w)) {
            if (l->text().isEmpty() || l->wordWrap() || Qt::mightBeRichText(l->text())) continue;
            const QString text = l->buddy() ? Shown(l->text()) : l->text();
            const int room = l->contentsRect().width() - 2 * l->margin() - std::max(0, l->indent());
            check(l, l->text(), WidestLine(fm, text), room);
        } else if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
            if (g->title().isEmpty()) continue;
            QStyleOptionGroupBox option;
            option.initFrom(g);
            option.text = g->title();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const QRect label =
                style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, g);
            // The title sits on the frame: it ends before the frame's far corner.
            check(g, g->title(), label.x() + fm.horizontalAdvance(Shown(g->title())),
                  g->width() - label.x());
        } else if (const auto* t = qobject_cast<const QTabBar*>(w)) {
            // Tabs that do not all fit are cut or scrolled.
            QStringList tabs;
            for (int i = 0; i < t->count(); ++i) tabs << t->tabText(i);
            const int room = t->parentWidget() ? t->parentWidget()->width() - t->x() : t->width();
            check(t, tabs.join(QStringLiteral(" | ")), t->sizeHint().width(), room);
        } else if (const auto* h = qobject_cast<const QHeaderView*>(w)) {
            const int margin = style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
            for (int i = 0; i < h->count(); ++i) {
                const QString text = h->model()->headerData(i, h->orientation()).toString();
                check(h, text, fm.horizontalAdvance(text) + 2 * margin, h->sectionSize(i));
            }
        } else if (const auto* list = qobject_cast<const QListWidget*>(w)) {
            const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
            for (int i = 0; i < list->count(); ++i) {
                const QListWidgetItem* item = list->item(i);
                int needed = fm.horizontalAdvance(item->text()) + 2 * margin;
                if (item->flags() & Qt::ItemIsUserCheckable)
                    needed +=
                        style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, list) + 2 * margin;
                check(list, item->text(), needed, list->viewport()->width());
            }
        }
    }
    return found;
}

QStringList AllTooWide() {
    TTranslatedWindows windows;
    QStringList found;
    for (const auto& [name, window] : windows.Windows) found << TooWide(name, *window);
    return found;
}
}  // namespace

class TranslationLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Japanese and Chinese are measured in the font that draws them.
        QVERIFY2(QFontDatabase::families(QFontDatabase::SimplifiedChinese)
                         .filter(QStringLiteral("WenQuanYi"))
                         .size() > 0,
                 "no CJK font (fonts-wqy-microhei) found by fontconfig");
    }

    void EveryTextFitsItsControl_data() { AddLanguageRows(); }
    void EveryTextFitsItsControl() {
        QFETCH(QString, qm);
        const TLanguageScope language(qm);
        const QStringList tooWide = AllTooWide();
        KESTROVE_VERIFY_LANGUAGE(tooWide, "texts wider than their controls");
    }

    // A sample translation with a button and a check box text too long is caught, each named.
    void TooWideTextsAreFoundAndNamed() {
        const TLanguageScope language(QStringLiteral(KESTROVE_FIXTURE_QM));
        const QStringList tooWide = AllTooWide();
        QCOMPARE(
            tooWide
                .filter(QStringLiteral("custom field / Button3 (QPushButton): "
                                       "'Ripristina le dimensioni del campo del livello esperto'"))
                .size(),
            1);
        QCOMPARE(
            tooWide
                .filter(QStringLiteral("system tray options / chkDefaultIcon (QCheckBox): "
                                       "'Usa sempre l'icona predefinita del gioco nella barra'"))
                .size(),
            1);
        QCOMPARE(tooWide.size(), 2);
    }
};

QTEST_MAIN(TranslationLayoutTest)
#include "TranslationLayoutTest.moc"
