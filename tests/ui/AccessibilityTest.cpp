// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology reads of the main window and the self-drawn controls: the field's
// table and its cells' names, the cursor's focus, the events of a move and of a loss, the
// counters' values, and the roles and names of the panels, the status bar and the tabs.
#include <QAccessible>
#include <QLabel>
#include <QTabBar>
#include <QtTest/QtTest>

#include "GameProbe.h"
#include "UiFixture.h"
#include "dialogs/uHiScore.h"
#include "widgets/BevelPanel.h"
#include "widgets/NumEdit.h"
#include "widgets/PaintBox.h"
#include "widgets/SpeedButton.h"
#include "widgets/StatusBar.h"
#include "widgets/TabControl.h"
#include "widgets/WidgetAccessible.h"
#include "window/KeyboardPlay.h"
#include "window/MainAccessible.h"

namespace {
// The events sent while a reader listens: type, object and child.
struct TSent {
    QAccessible::Event Type;
    QObject* Object;
    int Child;
};
QList<TSent> Sent;

// As if a screen reader listened: events are sent, and recorded here.
struct TListening {
    TListening() {
        Sent.clear();
        SetAccessibleWatch([](QAccessibleEvent& event) {
            Sent.append({event.type(), event.object(), event.child()});
        });
    }
    ~TListening() { SetAccessibleWatch({}); }
};

bool WasSent(QAccessible::Event type, QObject* object, int child = -1) {
    return std::any_of(Sent.cbegin(), Sent.cend(), [&](const TSent& s) {
        return s.Type == type && s.Object == object && s.Child == child;
    });
}

QAccessibleInterface* Of(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}
}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

    static QAccessibleTableInterface* Table(TMainWindowProbe& form) {
        QAccessibleInterface* field = Of(form.pbGame);
        return field ? field->tableInterface() : nullptr;
    }
    static QString CellName(TMainWindowProbe& form, int c, int r) {
        QAccessibleInterface* cell = Table(form)->cellAt(r, c);
        return cell ? cell->text(QAccessible::Name) : QStringLiteral("<none>");
    }
    static void MoveTo(TShownWindow& form, int c, int r) {
        TKeyboardPlay& keys = *form->Keyboard;
        if (!keys.Shown()) QTest::keyClick(form.Form.get(), Qt::Key_Down);
        while (keys.Cell() != QPoint(c, r)) {
            const QPoint at = keys.Cell();
            QTest::keyClick(form.Form.get(), at.x() < c   ? Qt::Key_Right
                                             : at.x() > c ? Qt::Key_Left
                                             : at.y() < r ? Qt::Key_Down
                                                          : Qt::Key_Up);
        }
    }
    static TCellPos Find(const TGame& g, auto&& wanted) {
        for (int r = 0; r < g.FieldHeight(); ++r)
            for (int c = 0; c < g.FieldWidth(); ++c)
                if (wanted(g.Cell(c, r))) return {c, r};
        return {};
    }

private slots:
    // The table has the field's size, follows a new size, and its cells say what they show:
    // covered before, the count of mines around after opening, covered again while paused.
    void theFieldIsATableOfNamedCells() {
        TShownWindow form;
        TGame& game = form->game();
        QAccessibleInterface* field = Of(form->pbGame);
        QCOMPARE(field->role(), QAccessible::Table);
        QCOMPARE(field->text(QAccessible::Name), QStringLiteral("Field"));
        QAccessibleTableInterface* table = Table(*form);
        QCOMPARE(table->rowCount(), 8);
        QCOMPARE(table->columnCount(), 8);
        QCOMPARE(field->childCount(), 64);
        QAccessibleInterface* corner = table->cellAt(7, 2);
        QCOMPARE(corner->role(), QAccessible::Cell);
        QCOMPARE(corner->tableCellInterface()->rowIndex(), 7);
        QCOMPARE(corner->tableCellInterface()->columnIndex(), 2);
        QCOMPARE(field->indexOfChild(corner), 7 * 8 + 2);
        QCOMPARE(field->child(7 * 8 + 2), corner);  // made once, then kept
        QCOMPARE(corner->text(QAccessible::Name), QStringLiteral("covered"));
        QVERIFY(!table->cellAt(8, 0) && !table->cellAt(0, -1));

        game.SeedRandom(3);
        MoveTo(form, 0, 0);
        QTest::keyClick(form.Form.get(), Qt::Key_Space);
        QVERIFY(!Tile::IsHidden(game.Cell(0, 0).Image));
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c) {
                const int image = game.Cell(c, r).Image;
                const QString expected = image == Tile::Covered ? QStringLiteral("covered")
                                         : image == Tile::Empty
                                             ? QStringLiteral("empty")
                                             : QString::number(game.AdjacentMines(c, r));
                QCOMPARE(CellName(*form, c, r), expected);
            }
        QVERIFY(CellName(*form, 0, 0) != QStringLiteral("covered"));
        QTest::keyClick(form.Form.get(), Qt::Key_P);
        QVERIFY(game.Paused());
        QCOMPARE(CellName(*form, 0, 0), QStringLiteral("covered"));  // nothing to read while paused
        QTest::keyClick(form.Form.get(), Qt::Key_P);
        QVERIFY(CellName(*form, 0, 0) != QStringLiteral("covered"));

        form->Expert1->trigger();
        QCOMPARE(table->rowCount(), 16);
        QCOMPARE(table->columnCount(), 30);
        QCOMPARE(table->cellAt(15, 29)->text(QAccessible::Name), QStringLiteral("covered"));
        QCOMPARE(field->indexOfChild(table->cellAt(15, 29)), 15 * 30 + 29);
    }

    // The cursor's cell is the focused one, announced as it moves; a flag sends the cell's new
    // name, a wide opening one change of the table.
    void theCursorFocusesItsCellAndChangesAreSent() {
        TShownWindow form;
        TGame& game = form->game();
        game.SeedRandom(11);
        TListening listening;
        QAccessibleInterface* field = Of(form->pbGame);
        QVERIFY(!field->focusChild());  // no cursor shown yet
        MoveTo(form, 2, 1);
        QVERIFY(WasSent(QAccessible::Focus, form->pbGame, 0));  // shown at (0, 0) first
        QVERIFY(WasSent(QAccessible::Focus, form->pbGame, 1 * 8 + 2));
        QAccessibleInterface* cell = Table(*form)->cellAt(1, 2);
        QCOMPARE(field->focusChild(), cell);
        QVERIFY(cell->state().focused);
        QVERIFY(!Table(*form)->cellAt(0, 0)->state().focused);
        Sent.clear();
        QTest::keyClick(form.Form.get(), Qt::Key_Right);  // at the edge nothing moves...
        MoveTo(form, 7, 1);
        Sent.clear();
        QTest::keyClick(form.Form.get(), Qt::Key_Right);
        QVERIFY(Sent.isEmpty());  // ... and nothing is announced

        QTest::keyClick(form.Form.get(), Qt::Key_F);
        QCoreApplication::processEvents();
        QVERIFY(WasSent(QAccessible::NameChanged, form->pbGame, 1 * 8 + 7));
        QCOMPARE(CellName(*form, 7, 1), QStringLiteral("flag"));
        // The counter's value followed.
        QAccessibleInterface* mines = Of(form->pbMines);
        QCOMPARE(mines->valueInterface()->currentValue().toInt(), 9);
        QVERIFY(WasSent(QAccessible::ValueChanged, form->pbMines));

        // The first opening of a big empty board opens far more than can be named one by one.
        form->Expert1->trigger();
        game.SetMineCount(1);
        form->New1->trigger();
        QCoreApplication::processEvents();
        QVERIFY(WasSent(QAccessible::TableModelChanged, form->pbGame));  // the new size
        Sent.clear();
        MoveTo(form, 10, 8);
        QTest::keyClick(form.Form.get(), Qt::Key_Space);
        QCoreApplication::processEvents();
        QVERIFY(WasSent(QAccessible::TableModelChanged, form->pbGame));
        QVERIFY(!WasSent(QAccessible::NameChanged, form->pbGame, 0));
    }

    // A loss: the face says so (and alerts), the field shows the exploded mine, the others and
    // a wrong flag; a new game takes the face back.
    void aLossIsToldByTheFaceAndTheCells() {
        TShownWindow form;
        TGame& game = form->game();
        game.SeedRandom(7);
        form->players().CurrentPlayer->UseSolveable = false;  // no rescue
        QAccessibleInterface* face = Of(form->btnStart);
        QCOMPARE(face->role(), QAccessible::PushButton);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("New game"));
        MoveTo(form, 0, 0);
        QTest::keyClick(form.Form.get(), Qt::Key_Space);
        const TCellPos safe =
            Find(game, [](const TFieldCell& c) { return !c.Mine && c.Image == 0; });
        const TCellPos mine =
            Find(game, [](const TFieldCell& c) { return c.Mine && c.Image == 0; });
        QVERIFY(!safe.IsNone() && !mine.IsNone());
        MoveTo(form, safe.X, safe.Y);
        QTest::keyClick(form.Form.get(), Qt::Key_F);
        TListening listening;
        MoveTo(form, mine.X, mine.Y);
        QTest::keyClick(form.Form.get(), Qt::Key_Space);
        QCOMPARE(game.GameState(), gsLost);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("New game (game lost)"));
        QVERIFY(WasSent(QAccessible::Alert, form->btnStart));
        QCOMPARE(CellName(*form, mine.X, mine.Y), QStringLiteral("exploded mine"));
        QCOMPARE(CellName(*form, safe.X, safe.Y), QStringLiteral("wrong flag"));
        const TCellPos other =
            Find(game, [](const TFieldCell& c) { return c.Image == Tile::Mine; });
        QCOMPARE(CellName(*form, other.X, other.Y), QStringLiteral("mine"));

        QTest::keyClick(form.Form.get(), Qt::Key_F2);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("New game"));
    }

    // The counters show at most three places; their values say what is shown.
    void theCountersAreLabelledValues() {
        TShownWindow form;
        for (auto [box, name] : {std::pair{form->pbMines, "Mines left"}, {form->pbTime, "Time"}}) {
            QAccessibleInterface* counter = Of(box);
            QCOMPARE(counter->role(), QAccessible::StaticText);
            QCOMPARE(counter->text(QAccessible::Name), QString::fromLatin1(name));
            QVERIFY(counter->state().readOnly);
            QVERIFY(counter->valueInterface());
        }
        QCOMPARE(Of(form->pbMines)->text(QAccessible::Value), QStringLiteral("10"));
        QCOMPARE(Of(form->pbTime)->text(QAccessible::Value), QStringLiteral("0"));
        Of(form->pbMines)->valueInterface()->setCurrentValue(3);
        QCOMPARE(form->game().MinesLeft(), 10);  // read only
        // The value is what the three places show.
        for (auto [value, shown] : {std::pair{-123, "-23"}, {1234, "999"}, {-7, "-7"}}) {
            TGameProbe::MinesLeft(form->game()) = value;
            QCOMPARE(Of(form->pbMines)->text(QAccessible::Value), QString::fromLatin1(shown));
        }
    }

    // The panels are panes, the status bar reads panel by panel, the numeric boxes carry their
    // labels' names, and the tab control's tabs are a tab list named by the page shown.
    void theSelfDrawnControlsHaveRolesAndNames() {
        TShownWindow form;
        QCOMPARE(Of(form->pnlStatus)->role(), QAccessible::Pane);
        QCOMPARE(Of(form->pnlStatus)->text(QAccessible::Name), QStringLiteral("Counters"));
        QCOMPARE(Of(form->pnlGame)->role(), QAccessible::Pane);

        form->Showstatusbar1->setChecked(false);
        form->Showstatusbar1->trigger();
        QVERIFY(form->sbarMain->isVisible());
        TListening listening;
        QAccessibleInterface* bar = Of(form->sbarMain);
        QCOMPARE(bar->role(), QAccessible::StatusBar);
        QCOMPARE(bar->childCount(), form->sbarMain->PanelCount());
        QAccessibleInterface* panel = bar->child(2);
        QCOMPARE(panel->role(), QAccessible::StaticText);
        QCOMPARE(panel->text(QAccessible::Name), form->sbarMain->PanelText(2));
        QCOMPARE(bar->indexOfChild(panel), 2);
        form->sbarMain->SetPanelText(2, QStringLiteral("01:02:03"));
        QCOMPARE(panel->text(QAccessible::Name), QStringLiteral("01:02:03"));
        QVERIFY(WasSent(QAccessible::NameChanged, form->sbarMain, 2));

        TfrmScore scores;
        auto* tabs = scores.findChild<TTabControl*>(QStringLiteral("tabScore"));
        QAccessibleInterface* pane = Of(tabs);
        QCOMPARE(pane->role(), QAccessible::Pane);
        QCOMPARE(pane->text(QAccessible::Name), QStringLiteral("Beginner"));
        QAccessibleInterface* list = Of(tabs->Tabs);
        QCOMPARE(list->role(), QAccessible::PageTabList);
        QStringList pages;  // beside the tabs, the list holds its scroll buttons
        for (int i = 0; i < list->childCount(); ++i)
            if (list->child(i)->role() == QAccessible::PageTab)
                pages << list->child(i)->text(QAccessible::Name);
        QCOMPARE(pages, QStringList({"Beginner", "Intermediate", "Expert"}));
        tabs->SetTabIndex(1);
        QCOMPARE(pane->text(QAccessible::Name), QStringLiteral("Intermediate"));
        QVERIFY(WasSent(QAccessible::NameChanged, tabs));

        // A numeric box is an editable text named by its label, as the custom field window has it.
        QWidget box;
        auto* edit = new TNumEdit(&box);
        auto* label = new QLabel(QStringLiteral("&Height:"), &box);
        label->setBuddy(edit);
        edit->SetMaxValue(128);
        edit->SetValue(24);
        QAccessibleInterface* number = Of(edit);
        QCOMPARE(number->role(), QAccessible::EditableText);
        QCOMPARE(number->text(QAccessible::Name), QStringLiteral("Height:"));
        QCOMPARE(number->text(QAccessible::Value), QStringLiteral("24"));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
