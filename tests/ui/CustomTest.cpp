// SPDX-License-Identifier: GPL-3.0-or-later
// The custom field window: its bounded boxes, the presets, the screen test and what it stores.
#include <QLabel>
#include <QPushButton>
#include <QtTest/QtTest>

#include "CustomProbe.h"
#include "dialogs/uCustom.h"
#include "widgets/MessageBox.h"
#include "widgets/NumEdit.h"

namespace {
// The main window's sizes for a field: 16 pixels a cell, the panels' frames, the status panel
// and the status bar when shown, the menu bar, and the window manager's borders and title bar.
struct THost : TCustomFieldHost {
    TPlayer Player{"Ann"};
    bool HasPlayer = true;
    bool StatusBar = false;
    QSize Screen{1024, 768};
    int Sides = 8, MenuBar = 21, TitleAndBottom = 28;
    TPlayer* CustomPlayer() override { return HasPlayer ? &Player : nullptr; }
    QSize MainWindowSize(int columns, int rows) const override {
        return {16 * columns + 24 + Sides,
                16 * rows + 67 + (StatusBar ? 19 : 0) + MenuBar + TitleAndBottom};
    }
    QSize ScreenSize() const override { return Screen; }
};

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

void Show(TfrmCustom& form) {
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
}

void Type(TNumEdit* box, const QString& text) {
    box->selectAll();
    box->del();
    // Key by key with its text, as a keyboard of any language sends it (keyClicks knows Latin-1
    // only).
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
    }
}

std::tuple<int, int, int> Stored(const TPlayer& p) {
    return {p.CustomWidth, p.CustomHeight, p.CustomNum};
}
std::tuple<int, int, int> Shown(TfrmCustom& form) {
    return {Probe(form).edtWidth->AsInteger(), Probe(form).edtHeight->AsInteger(),
            Probe(form).edtNum->AsInteger()};
}
}  // namespace

class CustomTest : public QObject {
    Q_OBJECT

private slots:
    void controlsAsTheWindowShowsThem() {
        THost host;
        TfrmCustom form(host);
        QCOMPARE(form.windowTitle(), QStringLiteral("Custom Field"));
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QCOMPARE(Probe(form).Label1->text(), QStringLiteral("&Height:"));
        QCOMPARE(Probe(form).Label2->text(), QStringLiteral("&Width:"));
        QCOMPARE(Probe(form).Label3->text(), QStringLiteral("&Mines:"));
        QCOMPARE(Probe(form).Button1->text(), QStringLiteral("Reset to begginer"));
        QCOMPARE(Probe(form).Button2->text(), QStringLiteral("Reset to intermediate"));
        QCOMPARE(Probe(form).Button3->text(), QStringLiteral("Reset to expert"));
        QVERIFY(Probe(form).btnOK->isDefault());
        QCOMPARE(Probe(form).btnCancel->text(), QStringLiteral("Cancel"));
        // Top to bottom; OK and Cancel right of the boxes, the resets below them.
        QVERIFY(Probe(form).edtHeight->y() < Probe(form).edtWidth->y() &&
                Probe(form).edtWidth->y() < Probe(form).edtNum->y());
        QVERIFY(Probe(form).btnOK->x() > Probe(form).edtNum->geometry().right());
        QVERIFY(Probe(form).Button1->y() > Probe(form).edtNum->geometry().bottom());
        QCOMPARE((std::pair{Probe(form).edtWidth->MinValue(), Probe(form).edtWidth->MaxValue()}),
                 (std::pair<std::int64_t, std::int64_t>{5, 128}));
        QCOMPARE((std::pair{Probe(form).edtNum->MinValue(), Probe(form).edtNum->MaxValue()}),
                 (std::pair<std::int64_t, std::int64_t>{1, 10000}));
    }

    void boxesReadAndSetWithinTheirBounds() {
        TNumEdit box;
        box.SetMaxValue(128);
        box.SetMinValue(5);
        const std::pair<const char*, int> typed[] = {
            {"200", 128}, {"3", 5}, {"62", 62}, {"12.9", 12}, {"-40", 5}, {"", 5}, {"+7", 7},
        };
        for (const auto& [text, value] : typed) {
            box.setText(QString::fromLatin1(text));
            QCOMPARE(box.Value(), std::int64_t(value));
            QCOMPARE(box.text(), QString::fromLatin1(text));  // typing is left as it is
        }
        box.SetValue(1000);
        QCOMPARE(box.text(), QStringLiteral("128"));
        box.SetValue(60);
        box.SetMaxValue(24);  // a lower bound of the value takes effect at once
        QCOMPARE(box.text(), QStringLiteral("24"));
        box.SetMaxValue(100);
        QCOMPARE(box.Value(), std::int64_t(24));
    }

    // A player types the digits of their keyboard; the box shows its value in the locale's.
    void boxesTakeTheDigitsOfThePlayersKeyboard() {
        TNumEdit box;
        box.SetMaxValue(128);
        box.SetMinValue(5);
        const std::pair<QString, int> typed[] = {
            {QString::fromUtf8("١٦"), 16},  // Arabic-Indic
            {QString::fromUtf8("۱۲"), 12},  // Persian
            {QStringLiteral("12,9"), 12},
        };
        for (const auto& [text, value] : typed) {
            Type(&box, text);
            QCOMPARE(box.text(), text);  // the validator lets it in
            QCOMPARE(box.Value(), std::int64_t(value));
        }
        Type(&box, QStringLiteral("1x"));  // other characters still cannot be typed
        QCOMPARE(box.text(), QStringLiteral("1"));

        QLocale::setDefault(QLocale(QStringLiteral("ar_EG")));
        TNumEdit arabic;
        arabic.SetMaxValue(128);
        arabic.SetValue(42);
        QCOMPARE(arabic.text(), QString::fromUtf8("٤٢"));
        Type(&arabic, QString::fromUtf8("٩٫٥"));  // with the Arabic decimal sign
        QCOMPARE(arabic.Value(), std::int64_t(9));
        QLocale::setDefault(QLocale::system());
    }

    void leavingABoxOutOfRangeShowsItsValueWithoutAWord() {
        TMessages boxes;
        THost host;
        TfrmCustom form(host);
        Show(form);
        Probe(form).edtWidth->setFocus();
        Type(Probe(form).edtWidth, QStringLiteral("300"));
        Probe(form).edtHeight->setFocus();
        QCOMPARE(Probe(form).edtWidth->text(), QStringLiteral("128"));
        QVERIFY(boxes.Texts.isEmpty());
    }

    void minesFollowTheFieldWhenTheirBoxIsLeftOrOkIsAccepted() {
        THost host;
        host.Player.CustomWidth = host.Player.CustomHeight = 16;
        TfrmCustom form(host);
        Show(form);
        Probe(form).edtWidth->SetValue(10);
        Probe(form).edtHeight->SetValue(10);
        Probe(form).edtNum->setFocus();
        Type(Probe(form).edtNum, QStringLiteral("200"));
        QCOMPARE(Probe(form).edtNum->AsInteger(),
                 200);  // the bound of the 16 x 16 field still holds
        Probe(form).edtWidth->setFocus();
        QCOMPARE(Probe(form).edtNum->AsInteger(), 99);
        QCOMPARE(Probe(form).edtNum->text(), QStringLiteral("99"));

        Type(Probe(form).edtNum, QStringLiteral("0"));
        QCOMPARE(Probe(form).edtNum->AsInteger(), 1);

        // Typed and confirmed at once, without leaving the box.
        Probe(form).edtWidth->SetValue(12);
        Probe(form).edtNum->setFocus();
        Type(Probe(form).edtNum, QStringLiteral("5000"));
        QTest::keyClick(Probe(form).edtNum, Qt::Key_Return);
        QVERIFY(!form.isVisible());
        QCOMPARE(Stored(host.Player), std::make_tuple(12, 10, 119));
    }

    // The bound follows the field in the boxes before a preset or the player's count is loaded.
    void presetsAndThePlayersCountAreNotCutToAnEarlierField() {
        THost host;
        TfrmCustom form(host);
        host.Player.CustomWidth = host.Player.CustomHeight = 5;
        host.Player.CustomNum = 4;
        Show(form);
        form.accept();
        QCOMPARE(Probe(form).edtNum->MaxValue(), std::int64_t(24));

        Show(form);
        const std::pair<QPushButton*, std::tuple<int, int, int>> presets[] = {
            {Probe(form).Button3, {30, 16, 99}},
            {Probe(form).Button1, {8, 8, 10}},
            {Probe(form).Button2, {16, 16, 40}},
        };
        for (const auto& [button, values] : presets) {
            QTest::mouseClick(button, Qt::LeftButton);
            QCOMPARE(Shown(form), values);
        }
        form.reject();

        host.Player.CustomWidth = host.Player.CustomHeight = 16;
        host.Player.CustomNum = 200;
        Show(form);
        QCOMPARE(Shown(form), std::make_tuple(16, 16, 200));
        host.Player.CustomNum = 400;  // more than the field holds
        form.reject();
        Show(form);
        QCOMPARE(Probe(form).edtNum->AsInteger(), 255);
        form.reject();
    }

    void fieldsTooBigForTheScreenAreRefusedAndTheWindowStays() {
        TMessages boxes;
        THost host;
        TfrmCustom form(host);
        struct Case {
            int Width, Height;
            bool StatusBar, Fits;
        };
        // 1024 x 768 with side borders of 8: 16 w + 24 + 8 <= 1024; with a menu bar of 21 and a
        // title bar and bottom border of 28 together: 16 h + 67 (+ 19) + 21 + 28 <= 768.
        const Case cases[] = {
            {62, 10, false, true},  {63, 10, false, false}, {10, 40, false, true},
            {10, 41, false, false}, {10, 39, true, true},   {10, 40, true, false},
        };
        for (const Case& c : cases) {
            host.StatusBar = c.StatusBar;
            host.Player = TPlayer("Ann");
            boxes.Texts.clear();
            Show(form);
            Probe(form).edtWidth->SetValue(c.Width);
            Probe(form).edtHeight->SetValue(c.Height);
            Probe(form).edtNum->SetValue(30);
            QTest::mouseClick(Probe(form).btnOK, Qt::LeftButton);
            const QString what = QStringLiteral("%1 x %2").arg(c.Width).arg(c.Height);
            QVERIFY2(form.isVisible() != c.Fits, qPrintable(what));
            if (c.Fits) {
                QCOMPARE(Stored(host.Player), std::make_tuple(c.Width, c.Height, 30));
                QVERIFY(boxes.Texts.isEmpty());
                continue;
            }
            QCOMPARE(boxes.Texts,
                     QStringList{"Field is too big for the current screen resolution."});
            QCOMPARE(boxes.Kinds.back(), TMessageKind::Error);
            QCOMPARE(Stored(host.Player), std::make_tuple(8, 8, 10));
            QCOMPARE(Shown(form), std::make_tuple(c.Width, c.Height, 30));
            // Made smaller, the same field is taken.
            Probe(form).edtWidth->SetValue(c.Width - 1);
            Probe(form).edtHeight->SetValue(c.Height - 1);
            QTest::mouseClick(Probe(form).btnOK, Qt::LeftButton);
            QVERIFY2(!form.isVisible(), qPrintable(what));
            QCOMPARE(Stored(host.Player), std::make_tuple(c.Width - 1, c.Height - 1, 30));
        }
    }

    void cancelEscapeAndTheCloseBoxStoreNothing() {
        THost host;
        TfrmCustom form(host);
        const std::function<void()> ways[] = {
            [&] { QTest::mouseClick(Probe(form).btnCancel, Qt::LeftButton); },
            [&] { QTest::keyClick(&form, Qt::Key_Escape); },
            [&] { form.close(); },
        };
        for (const auto& leave : ways) {
            Show(form);
            QTest::mouseClick(Probe(form).Button3, Qt::LeftButton);
            leave();
            QVERIFY(!form.isVisible());
            QCOMPARE(form.result(), int(QDialog::Rejected));
            QCOMPARE(Stored(host.Player), std::make_tuple(8, 8, 10));
        }
    }

    void withoutAPlayerTheWindowShowsDefaultsAndStoresNothing() {
        THost host;
        host.HasPlayer = false;
        TfrmCustom form(host);
        Show(form);
        QCOMPARE(Shown(form), std::make_tuple(8, 8, 10));
        QTest::mouseClick(Probe(form).Button2, Qt::LeftButton);
        QTest::mouseClick(Probe(form).btnOK, Qt::LeftButton);
        QVERIFY(!form.isVisible());
    }
};

QTEST_MAIN(CustomTest)
#include "CustomTest.moc"
