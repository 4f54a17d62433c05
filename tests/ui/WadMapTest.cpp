// SPDX-License-Identifier: GPL-3.0-or-later
// The map window "Select MAP" and the main window's WAD commands: opening a WAD file, the shaped
// field as drawn, and the release of the map by Close WAD, a skin and the window's close.
#include <QAction>
#include <QFileDialog>
#include <QListWidget>
#include <QPushButton>
#include <QtTest/QtTest>

#include "MapProbe.h"
#include "UiFixture.h"
#include "WadFiles.h"
#include "WhenModal.h"
#include "dialogs/uMAP.h"
#include "widgets/PaintBox.h"

class WadMapTest : public QObject {
    Q_OBJECT

    TTempFolder Folder;

    // A map of cols x rows blocks, lines in block 0 only, one monster in the middle
    // and a barrel.
    std::string MapFile(const char* file, int cols, int rows,
                        std::vector<const char*> maps = {"MAP01"}) {
        std::vector<int> listOf(static_cast<std::size_t>(cols * rows), 0);
        listOf[0] = 1;
        TWadBuilder builder("IWAD");
        for (const char* name : maps)
            builder.Map(name, ThingsLump({{200, 150, 3001}, {300, 100, 2035}}),
                        VertexesLump({{0, 0}, {400, 300}}),
                        BlockMapLump(cols, rows, {{}, {5}}, listOf));
        return Folder.Write(file, builder.Bytes());
    }

    static void UseSkin(TMainWindowProbe& form, const char* skin) {
        form.Current()->SkinName = skin;
        form.ApplySkin();
    }

    static int MarkedCells(const TGame& game) {
        int n = 0;
        for (int c = 0; c < game.FieldWidth(); ++c)
            for (int r = 0; r < game.FieldHeight(); ++r) n += game.Cells()[c][r].WadShaped;
        return n;
    }

private slots:
    void mapWindowHasItsControls() {
        TfrmMAP form;
        QCOMPARE(form.windowTitle(), QStringLiteral("Select MAP"));
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QCOMPARE(Probe(form).Button1->text(), QStringLiteral("OK"));
        QVERIFY(Probe(form).Button1->isDefault());
        QCOMPARE(Probe(form).Button2->text(), QStringLiteral("Cancel"));
        QCOMPARE(Probe(form).lb->objectName(), QStringLiteral("lb"));
    }

    void selectMapShowsTheWindowOnlyForSeveralMaps() {
        TfrmMAP form;
        std::string chosen = "unchanged";
        QVERIFY(!form.SelectMap({}, chosen));
        QCOMPARE(chosen, std::string("unchanged"));
        QVERIFY(form.SelectMap({"E1M1"}, chosen));
        QCOMPARE(chosen, std::string("E1M1"));
        QVERIFY(!form.isVisible());

        // OK takes the selected name; the first is selected when the window opens.
        bool firstSelected = false;
        WhenModal<TfrmMAP>([&](TfrmMAP*) {
            firstSelected = Probe(form).lb->currentRow() == 0;
            Probe(form).lb->setCurrentRow(2);
            Probe(form).Button1->click();
        });
        QVERIFY(form.SelectMap({"MAP01", "MAP02", "MAP03"}, chosen));
        QVERIFY(firstSelected);
        QCOMPARE(chosen, std::string("MAP03"));

        WhenModal<TfrmMAP>([&](TfrmMAP*) { Probe(form).Button2->click(); });
        chosen = "unchanged";
        QVERIFY(!form.SelectMap({"MAP01", "MAP02"}, chosen));
        QCOMPARE(chosen, std::string("unchanged"));

        // A double click on a name chooses it.
        WhenModal<TfrmMAP>([&](TfrmMAP*) {
            QListWidgetItem* item = Probe(form).lb->item(1);
            const QRect box = Probe(form).lb->visualItemRect(item);
            // A double click as the mouse gives it: press, release, then the second press.
            QTest::mouseClick(Probe(form).lb->viewport(), Qt::LeftButton, {}, box.center());
            QTest::mouseDClick(Probe(form).lb->viewport(), Qt::LeftButton, {}, box.center());
            if (form.isVisible()) Probe(form).Button2->click();  // not chosen: end the test
        });
        QVERIFY(form.SelectMap({"MAP01", "MAPINFO", "MAP02"}, chosen));
        QCOMPARE(chosen, std::string("MAPINFO"));
    }

    void anEmptyListClosesWithCancel() {
        TfrmMAP form;
        QCOMPARE(Probe(form).FormClose(QDialog::Accepted), int(QDialog::Rejected));
        Probe(form).lb->addItem(QStringLiteral("MAP01"));
        QCOMPARE(Probe(form).FormClose(QDialog::Accepted), int(QDialog::Accepted));
    }

    void wadCommandsAreOfferedUnderDoomOnly() {
        TShownWindow form;
        QVERIFY(!form->OpenWAD1->isEnabled());
        QVERIFY(!form->CloseWAD1->isEnabled());
        UseSkin(*form, "<Doom>");
        QVERIFY(form->OpenWAD1->isEnabled());
        QVERIFY(form->CloseWAD1->isEnabled());
        UseSkin(*form, "<Default>");
        QVERIFY(!form->OpenWAD1->isEnabled());
        QVERIFY(!form->CloseWAD1->isEnabled());
    }

    void openingAMapShapesTheFieldAndDrawsItFromTheMapTiles() {
        TShownWindow form;
        UseSkin(*form, "<Doom>");
        form->OpenWadFile(MapFile("one.wad", 12, 9));
        QVERIFY(form.Messages.isEmpty());
        QVERIFY(form->OpenMap.WadOpen);
        QVERIFY(!form->mapWindow().isVisible());
        const TGame& game = form->game();
        QCOMPARE(game.FieldWidth(), 12);
        QCOMPARE(game.FieldHeight(), 9);
        QCOMPARE(form->Current()->LastSize, std::uint8_t(LevelCustom));
        QVERIFY(form->Custom1->isChecked());
        QCOMPARE(game.MineCount(), 1);
        // Block 0 in the top-right cell, drawn from the map tiles; a plain cell from the others.
        QVERIFY(game.Cells()[11][0].WadShaped);
        QVERIFY(!game.Cells()[5][5].WadShaped);
        QCOMPARE(form->pbGame->Canvas.copy(16 * 11, 0, 16, 16), form->imgWAD->Image(Tile::Covered));
        QCOMPARE(form->pbGame->Canvas.copy(16 * 5, 16 * 5, 16, 16),
                 form->CurrentMinesList->Image(Tile::Covered));

        // Expert while the map is open: shaped too.
        form->Expert1->trigger();
        QCOMPARE(game.FieldWidth(), 30);
        QVERIFY(game.Cells()[29][0].WadShaped);
        QCOMPARE(game.MineCount(), 1);

        // Close WAD: a new game of the same size, no longer shaped; the mine count stays.
        form->CloseWAD1->trigger();
        QVERIFY(!form->OpenMap.WadOpen);
        QVERIFY(!form->OpenMap.CurrentWad);
        QCOMPARE(game.FieldWidth(), 30);
        QCOMPARE(MarkedCells(game), 0);
    }

    void applyingASkinReleasesTheMapWithANewUnshapedGame() {
        TShownWindow form;
        UseSkin(*form, "<Doom>");
        form->OpenWadFile(MapFile("skin.wad", 10, 7));
        QVERIFY(form->OpenMap.WadOpen);
        UseSkin(*form, "<Doom>");
        QVERIFY(!form->OpenMap.WadOpen);
        QCOMPARE(form->game().FieldWidth(), 10);
        QCOMPARE(form->game().FieldHeight(), 7);
        QCOMPARE(MarkedCells(form->game()), 0);
        QVERIFY(form->OpenWAD1->isEnabled());
    }

    void refusedFilesAreReportedAndLeaveNoMapOpen() {
        TShownWindow form;
        UseSkin(*form, "<Doom>");
        const std::string good = MapFile("good.wad", 9, 9);
        const std::string bad =
            Folder.Write("bad.wad", {'p', 'w', 'a', 'd', 0, 0, 0, 0, 0, 0, 0, 0});
        TBytes hostile = TWadBuilder().Lump("MAP01").Bytes();
        PatchInt32(hostile, 4, 2000000000);
        const std::string huge = Folder.Write("huge.wad", hostile);

        form->OpenWadFile(good);
        QVERIFY(form->OpenMap.WadOpen);
        form->OpenWadFile(bad);
        QCOMPARE(form.Messages,
                 QStringList{QString::fromStdString("Invalid WAD signature in " + bad)});
        QVERIFY(!form->OpenMap.WadOpen);

        form.Messages.clear();
        form->OpenWadFile(good);
        form->OpenWadFile(huge);
        QCOMPARE(form.Messages.size(), 1);
        QVERIFY(form.Messages[0].contains(QString::fromStdString(huge)));
        QVERIFY(form.Messages[0].contains(QStringLiteral("directory")));
        QVERIFY(!form->OpenMap.WadOpen);
        QVERIFY(!form->OpenMap.CurrentWad);
    }

    void openWadAsksForAFileStartingInTheLastFolder() {
        TShownWindow form;
        UseSkin(*form, "<Doom>");
        const std::string file = MapFile("pick.wad", 14, 6, {"MAP01", "MAP02"});
        form->Current()->WADDir = Folder.Path().string() + "/";
        QString startedIn, title;
        WhenModal<QFileDialog>([&](QFileDialog* dialog) {
            title = dialog->windowTitle();
            startedIn = dialog->directory().absolutePath();
            dialog->selectFile(QString::fromStdString(file));
            // Then the map window: the second map.
            WhenModal<TfrmMAP>([&](TfrmMAP*) {
                Probe(form->mapWindow()).lb->setCurrentRow(1);
                Probe(form->mapWindow()).Button1->click();
            });
            static_cast<QDialog*>(dialog)->accept();
        });
        form->OpenWAD1->trigger();
        QCOMPARE(title, QStringLiteral("Open WAD file"));
        QCOMPARE(startedIn, QString::fromStdString(Folder.Path().string()));
        QVERIFY(form->OpenMap.WadOpen);
        QCOMPARE(form->OpenMap.MapName, std::string("MAP02"));
        QCOMPARE(form->Current()->WADDir, Folder.Path().string() + "/");
        QCOMPARE(form->game().FieldWidth(), 14);

        // Cancel in the file dialog changes nothing.
        WhenModal<QFileDialog>([&](QFileDialog* dialog) { dialog->reject(); });
        form->OpenWAD1->trigger();
        QVERIFY(form->OpenMap.WadOpen);

        // Closing the window releases the map without a new game.
        const int width = form->game().FieldWidth();
        form->close();
        QVERIFY(!form->OpenMap.WadOpen);
        QCOMPARE(form->game().FieldWidth(), width);
        QVERIFY(MarkedCells(form->game()) > 0);
    }
};

QTEST_MAIN(WadMapTest)
#include "WadMapTest.moc"
