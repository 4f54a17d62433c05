// SPDX-License-Identifier: GPL-3.0-or-later
// Skins applied to the main window: the built-in ones, skin folders built in a temporary SKINS
// folder, the skins window, and the bitmap check the inspector shares with the game.
#include <sys/stat.h>
#include <QAction>
#include <QBuffer>
#include <QComboBox>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest/QtTest>

#include <filesystem>

#include "SkinFixture.h"
#include "SkinsProbe.h"
#include "UiFixture.h"
#include "skinfiles/SkinFolder.h"
#include "skinfiles/SkinStrip.h"
#include "skins/SkinImages.h"
#include "widgets/BevelPanel.h"
#include "widgets/PaintBox.h"
#include "widgets/SpeedButton.h"
#include "widgets/StatusBar.h"

class SkinsTest : public QObject {
    Q_OBJECT

    static const TBuiltInImages& Images() { return BuiltInImages(); }

    static void Apply(TMainWindowProbe& form, const TTempSkins& skins, const std::string& name) {
        form.SkinsDirs = {skins.SkinsDir()};
        form.Current()->SkinName = name;
        form.ApplySkin();
    }

    // The grey of tile k in a strip made by MakeStrip.
    static QRgb StripGrey(int k) {
        const int v = (k + 1) * 12;
        return qRgb(v, v, v);
    }

    static void CheckColour(TMainWindowProbe& form, const QColor& colour) {
        QCOMPARE(form.pnlBla->Color, colour);
        QCOMPARE(form.pnlStatus->Color, colour);
        QCOMPARE(form.pnlGame->Color, colour);
        QCOMPARE(form.sbarMain->Color(), colour);
        QCOMPARE(form.palette().color(QPalette::Window), colour);
        QCOMPARE(form.menuBar()->palette().color(QPalette::Window), Classic::BtnFace);
    }

    // Runs `answer` on the skins window once it is shown by `open`.
    template <typename Open, typename Answer>
    static void WithSkinsWindow(TMainWindowProbe& form, Open open, Answer answer) {
        bool answered = false;
        QTimer::singleShot(0, &form, [&] {
            QVERIFY(form.skinsWindow().isVisible());
            answer(form.skinsWindow());
            answered = true;
        });
        open();
        QVERIFY(answered);
    }

private slots:
    void builtInSkinsSetTheirSetsAndTheMapCommands() {
        TShownWindow form;
        TTempSkins skins;
        Apply(*form, skins, "<Doom>");
        QCOMPARE(form->CurrentMinesList, &Images().imgMinesDoom);
        QCOMPARE(form->CurrentSmilyList, &Images().imgSmilyDoom);
        QCOMPARE(form->CurrentNumbersList, &Images().imgNumbers);
        QCOMPARE(form->CurrentWaveList, &form->wlDoom);
        QVERIFY(!form->DefaultSkinActive);
        QVERIFY(form->OpenWAD1->isEnabled() && form->CloseWAD1->isEnabled());
        QCOMPARE(form->btnStart->Glyph(), Images().imgSmilyDoom.Image(Face::Normal));
        QCOMPARE(form->pbGame->Canvas.copy(0, 0, 16, 16), Images().imgMinesDoom.Image(0));
        CheckColour(*form, Classic::BtnFace);

        Apply(*form, skins, "<Default>");
        QCOMPARE(form->CurrentMinesList, &Images().imgMines);
        QCOMPARE(form->CurrentSmilyList, &Images().imgSmily);
        QCOMPARE(form->CurrentWaveList, &form->wlDoom);  // left as it was, and not used
        QVERIFY(form->DefaultSkinActive);
        QVERIFY(!form->OpenWAD1->isEnabled() && !form->CloseWAD1->isEnabled());
        QCOMPARE(form->btnStart->Glyph(), Images().imgSmily.Image(Face::Normal));

        // Built-in names match exactly: any other spelling is a folder, here a missing one.
        Apply(*form, skins, "<doom>");
        QCOMPARE(form->CurrentMinesList, &Images().imgMines);
        QCOMPARE(form->CurrentWaveList, &form->wlSkin);
        QVERIFY(!form->OpenWAD1->isEnabled());
        QVERIFY(form.Messages.isEmpty());
    }

    void aStripOfAnotherSizeFallsBackAloneAndIsReportedOnce() {
        TShownWindow form;
        TTempSkins skins;
        skins.Write("Blue/MINES.BMP", MakeStrip(16, 16, 16));
        skins.Write("Blue/SMILES.BMP", MakeStrip(17, 18, 5));
        Apply(*form, skins, "Blue");
        QCOMPARE(form->CurrentMinesList, &form->imgSkinMine);
        const QImage firstTiles = form->imgSkinMine.Image(3);
        QCOMPARE(firstTiles.pixel(5, 5), StripGrey(3));

        skins.Write("Blue/MINES.BMP", MakeStrip(16, 16, 16, 1));  // 16 x 257
        Apply(*form, skins, "Blue");
        QCOMPARE(form->CurrentMinesList, &Images().imgMines);
        QCOMPARE(form->imgSkinMine.Image(3), firstTiles);  // kept, but not used
        QCOMPARE(form->CurrentSmilyList, &form->imgSkinSmile);
        QCOMPARE(form->CurrentNumbersList, &Images().imgNumbers);  // missing: silently default
        for (int k = 0; k < 5; ++k) {
            QCOMPARE(form->imgSkinSmile.Image(k).size(), QSize(17, 18));
            QCOMPARE(form->imgSkinSmile.Image(k).pixel(16, 17), StripGrey(k));
        }
        QCOMPARE(form->btnStart->Glyph(), form->imgSkinSmile.Image(Face::Normal));
        QCOMPARE(form->pbGame->Canvas.copy(0, 0, 16, 16), Images().imgMines.Image(0));
        QCOMPARE(form.Messages, QStringList{"Invalid MINES bitmap, defaults loaded."});

        Apply(*form, skins, "Blue");  // the player already knows
        QCOMPARE(form.Messages.size(), 1);
    }

    void anEmptyFolderGivesDefaultsSilenceAndTheButtonFace() {
        TShownWindow form;
        TTempSkins skins;
        skins.Folder("Empty");
        Apply(*form, skins, "<Doom>");
        Apply(*form, skins, "Empty");
        QCOMPARE(form->CurrentMinesList, &Images().imgMines);
        QCOMPARE(form->CurrentSmilyList, &Images().imgSmily);
        QCOMPARE(form->CurrentNumbersList, &Images().imgNumbers);
        QCOMPARE(form->CurrentWaveList, &form->wlSkin);
        QVERIFY(!form->DefaultSkinActive);
        QCOMPARE(form->wlSkin.Count(), 8);
        for (int i = 0; i < 8; ++i) QCOMPARE(form->wlSkin.Items(i).Size(), std::size_t(0));
        CheckColour(*form, Classic::BtnFace);
        QVERIFY(form.Messages.isEmpty());
    }

    void dataIniGivesTheBackground_data() {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("red") << QByteArray("[Colors]\nBaseColorR=255\nBaseColorG=0\nBaseColorB=0\n")
                             << QColor(255, 0, 0);
        QTest::newRow("blue") << QByteArray(
                                     "[Colors]\nBaseColorR=88\nBaseColorG=128\n"
                                     "BaseColorB=184\n")
                              << QColor(88, 128, 184);
        // Only R: a system colour index (192) that names no colour, so the button face.
        QTest::newRow("192") << QByteArray("[Colors]\nBaseColorR=192\n") << Classic::BtnFace;
        // A system colour by index: 13 is the highlight.
        QTest::newRow("highlight") << QByteArray("[Colors]\nBaseColorR=13\n")
                                   << QPalette(Classic::BtnFace).color(QPalette::Highlight);
    }
    void dataIniGivesTheBackground() {
        QFETCH(QByteArray, ini);
        QFETCH(QColor, colour);
        TShownWindow form;
        TTempSkins skins;
        skins.Write("Tint/DATA.INI", ini);
        Apply(*form, skins, "Tint");
        CheckColour(*form, colour);
        Apply(*form, skins, "<Default>");
        CheckColour(*form, Classic::BtnFace);
    }

    void filesAreFoundWhateverTheirCase() {
        TShownWindow form;
        TTempSkins skins;
        skins.Write("Mixed/mines.bmp", MakeStrip(16, 16, 16));
        skins.Write("Mixed/Smiles.Bmp", MakeStrip(17, 18, 5));
        skins.Write("Mixed/numbers.BMP", MakeStrip(13, 23, 12));
        skins.Write("Mixed/Start.wav", MakeRamp(100));
        skins.Write("Mixed/noway.WAV", MakeRamp(50));
        skins.Write("Mixed/VICTORY.WAV", MakeRamp(70));
        skins.Write("Mixed/data.ini", QByteArray("[colors]\nbasecolorr=0\nbasecolorg=255\n"
                                                 "basecolorb=0\n"));
        Apply(*form, skins, "mixed");  // the folder's case too
        QCOMPARE(form->CurrentMinesList, &form->imgSkinMine);
        QCOMPARE(form->CurrentSmilyList, &form->imgSkinSmile);
        QCOMPARE(form->CurrentNumbersList, &form->imgSkinNum);
        QCOMPARE(form->imgSkinNum.Count(), 12);
        QCOMPARE(form->imgSkinNum.Image(11).pixel(0, 22), StripGrey(11));
        QCOMPARE(form->pbMines->Canvas.copy(0, 0, 13, 23), form->imgSkinNum.Image(11));
        // Wave i belongs to sound event i; a missing file leaves an empty, nameless wave.
        const char* names[] = {"Start", "noway", "", "", "", "", "", "VICTORY"};
        const std::size_t sizes[] = {144, 94, 0, 0, 0, 0, 0, 114};
        QCOMPARE(form->wlSkin.Count(), 8);
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(form->wlSkin.Items(i).Name, std::string(names[i]));
            QCOMPARE(form->wlSkin.Items(i).Size(), sizes[i]);
        }
        CheckColour(*form, QColor(0, 255, 0));
    }

    void namesThatLeaveTheSkinsFolderFindNothing() {
        TShownWindow form;
        TTempSkins skins;
        skins.Write("../Outside/MINES.BMP", MakeStrip(16, 16, 16));
        skins.Write("../Outside/DATA.INI", QByteArray("[Colors]\nBaseColorR=255\nBaseColorG=0\n"
                                                      "BaseColorB=0\n"));
        for (const char* name : {"../Outside", "..", "/tmp", "Blue/../../Outside"}) {
            Apply(*form, skins, name);
            QCOMPARE(form->CurrentMinesList, &Images().imgMines);
            CheckColour(*form, Classic::BtnFace);
        }
        // The empty name looks in the SKINS folder itself.
        skins.Write("MINES.BMP", MakeStrip(16, 16, 16));
        Apply(*form, skins, "");
        QCOMPARE(form->CurrentMinesList, &form->imgSkinMine);
    }

    void skinsWindowListsFoldersAndSelectsWithoutRegardToCase() {
        TShownWindow form;
        TTempSkins skins;
        for (const char* folder : {"Zeta", "Blue.old", "alpha", ".hidden"}) skins.Folder(folder);
        skins.Write("readme.txt", QByteArray("not a skin"));
        TSkinsProbe window(form->skinsWindow());
        QCOMPARE(window.Window.windowTitle(), QStringLiteral("Skins"));
        QVERIFY(!window.cmbSkins->isEditable());
        QVERIFY(window.btnOK->isDefault());
        QCOMPARE(window.btnOK->text(), QStringLiteral("&OK"));
        QCOMPARE(window.Button1->text(), QStringLiteral("Cancel"));

        window.SkinsDirs = {skins.SkinsDir()};
        window.SkinName = "zeta";
        window.FormShow();
        QStringList items;
        for (int i = 0; i < window.cmbSkins->count(); ++i) items << window.cmbSkins->itemText(i);
        // A folder's name loses its extension; a hidden folder has no name left to show.
        QCOMPARE(items, (QStringList{"<Default>", "<Doom>", "alpha", "Blue", "Zeta"}));
        QCOMPARE(window.cmbSkins->currentText(), QStringLiteral("Zeta"));
        window.SkinName = "<DOOM>";
        window.FormShow();
        QCOMPARE(window.cmbSkins->currentIndex(), 1);
        window.SkinName = "Blue.old";
        window.FormShow();
        QCOMPARE(window.cmbSkins->currentIndex(), -1);
    }

    void confirmingTheSkinsWindowStoresAndAppliesTheChoice() {
        TShownWindow form;
        TTempSkins skins;
        skins.Write("Blue.old/MINES.BMP", MakeStrip(16, 16, 16));
        skins.Write("Blue/SMILES.BMP", MakeStrip(17, 18, 5));
        form->SkinsDirs = {skins.SkinsDir()};
        form->Current()->SkinName = "<Default>";
        auto open = [&] { form->Skins1->trigger(); };

        WithSkinsWindow(*form, open, [](TfrmSkins& window) {
            QCOMPARE(Probe(window).cmbSkins->currentText(), QStringLiteral("<Default>"));
            Probe(window).cmbSkins->setCurrentIndex(Probe(window).cmbSkins->findText("Blue"));
            Probe(window).btnOK->click();
        });
        QCOMPARE(form->Current()->SkinName, std::string("Blue"));
        QCOMPARE(form->CurrentSmilyList, &form->imgSkinSmile);  // Blue's, not Blue.old's
        QCOMPARE(form->CurrentMinesList, &Images().imgMines);

        WithSkinsWindow(*form, open, [](TfrmSkins& window) {
            Probe(window).cmbSkins->setCurrentIndex(1);
            Probe(window).Button1->click();
        });
        QCOMPARE(form->Current()->SkinName, std::string("Blue"));  // cancelled

        // Nothing selected: the empty name is stored, and SKINS itself is looked in.
        form->Current()->SkinName = "Gone";
        WithSkinsWindow(*form, open, [](TfrmSkins& window) {
            QCOMPARE(Probe(window).cmbSkins->currentIndex(), -1);
            Probe(window).btnOK->click();
        });
        QCOMPARE(form->Current()->SkinName, std::string());
        QCOMPARE(form->CurrentSmilyList, &Images().imgSmily);
    }

    // A folder name that is not UTF-8 is kept as its bytes from the list to the folder opened and
    // to the store.
    void aFolderNameThatIsNotUtf8IsChosenAndStoredAsItsBytes() {
        const std::string cafe = "Caf\xe9";
        {
            TShownWindow form;
            TTempSkins skins;
            skins.Write(cafe + "/MINES.BMP", MakeStrip(16, 16, 16));
            form->SkinsDirs = {skins.SkinsDir()};
            form->Current()->SkinName = "<Default>";
            WithSkinsWindow(
                *form, [&] { form->Skins1->trigger(); },
                [&](TfrmSkins& window) {
                    QCOMPARE(Probe(window).cmbSkins->count(), 3);
                    Probe(window).cmbSkins->setCurrentIndex(2);
                    Probe(window).btnOK->click();
                });
            QCOMPARE(form->Current()->SkinName, cafe);
            QCOMPARE(form->CurrentMinesList, &form->imgSkinMine);
            QVERIFY(form.Messages.isEmpty());
            // Listed again, the stored name selects its own item.
            WithSkinsWindow(
                *form, [&] { form->Skins1->trigger(); },
                [&](TfrmSkins& window) {
                    QCOMPARE(Probe(window).cmbSkins->currentIndex(), 2);
                    Probe(window).Button1->click();
                });
            form->players().SavePlayer(*form->Current());
            TPlayerList again(form->players().FileName());
            QCOMPARE(again.LoadPlayer(form->Current()->Name)->SkinName, cafe);
        }
    }

    // An installed copy: the per-user SKINS folder, then the shipped one.
    void aPerUserSkinIsListedFirstAndWinsOverAShippedOneOfTheSameName() {
        TShownWindow form;
        TTempSkins user, shipped;
        user.Write("Blue/SMILES.BMP", MakeStrip(17, 18, 5));
        user.Folder("Green");
        shipped.Write("blue/MINES.BMP", MakeStrip(16, 16, 16));
        shipped.Write("Red/NUMBERS.BMP", MakeStrip(13, 23, 12));
        form->SkinsDirs = {user.SkinsDir(), shipped.SkinsDir()};
        form->Current()->SkinName = "<Default>";
        auto choose = [&](const char* name) {
            WithSkinsWindow(
                *form, [&] { form->Skins1->trigger(); },
                [&](TfrmSkins& window) {
                    QStringList items;
                    for (int i = 0; i < Probe(window).cmbSkins->count(); ++i)
                        items << Probe(window).cmbSkins->itemText(i);
                    QCOMPARE(items, (QStringList{"<Default>", "<Doom>", "Blue", "Green", "Red"}));
                    Probe(window).cmbSkins->setCurrentIndex(Probe(window).cmbSkins->findText(name));
                    Probe(window).btnOK->click();
                });
        };

        choose("Blue");
        QCOMPARE(form->CurrentSmilyList, &form->imgSkinSmile);  // the per-user Blue's
        QCOMPARE(form->CurrentMinesList, &Images().imgMines);   // not the shipped blue's
        choose("Red");
        QCOMPARE(form->CurrentNumbersList, &form->imgSkinNum);  // only shipped: found there
        QCOMPARE(form->CurrentSmilyList, &Images().imgSmily);
        QVERIFY(form.Messages.isEmpty());
    }

    void bitmapCheckOfTheInspectorAgreesWithTheGame() {
        TTempSkins skins;
        auto checker = [](int x, int y) { return ((x + y) % 2) ? 0xFFFFFFu : 0u; };
        struct TCase {
            const char* Name;
            std::vector<std::uint8_t> Bytes;
        };
        std::vector<TCase> cases;
        for (int bits : {1, 4, 8, 24, 32})
            cases.push_back({"bits", MakeBmp(17, 90, checker, TBmpForm{bits, false, false})});
        cases.push_back({"top-down", MakeBmp(16, 256, checker, TBmpForm{24, true, false})});
        cases.push_back({"core", MakeBmp(13, 276, checker, TBmpForm{8, false, true})});
        std::vector<std::uint8_t> cut = MakeBmp(16, 256, checker);
        cut.resize(cut.size() - 100);
        cases.push_back({"cut short", cut});
        std::vector<std::uint8_t> noSignature = MakeBmp(16, 256, checker);
        noSignature[0] = 'X';
        cases.push_back({"no signature", noSignature});
        std::vector<std::uint8_t> planes = MakeBmp(16, 256, checker);
        planes[26] = 2;
        cases.push_back({"two planes", planes});
        // Cut at the first pixel, one byte after it, and inside the palette.
        for (std::size_t size : {54, 55}) {
            std::vector<std::uint8_t> bytes = MakeBmp(16, 256, checker);
            bytes.resize(size);
            cases.push_back({"cut near the pixels", bytes});
        }
        for (std::size_t size : {54 + 1024, 54 + 1025, 54 + 500}) {
            std::vector<std::uint8_t> bytes = MakeBmp(16, 256, checker, TBmpForm{8, false, false});
            bytes.resize(size);
            cases.push_back({"cut near the palette", bytes});
        }
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImage(16, 256, QImage::Format_RGB32).save(&buffer, "PNG");
        cases.push_back({"png", std::vector<std::uint8_t>(png.begin(), png.end())});
        cases.push_back({"empty", {}});

        // What the image library makes of a whole file is what the game's own decoder makes of
        // it; a file cut anywhere in its pixels is refused, where the library would fill the
        // missing rows with whatever its memory held.
        for (const TCase& c : cases) {
            const std::string bytes(c.Bytes.begin(), c.Bytes.end());
            const TBmpDecode ours = DecodeBmp(bytes);
            QImage library;
            const bool read = library.loadFromData(reinterpret_cast<const uchar*>(bytes.data()),
                                                   static_cast<int>(bytes.size()), "BMP");
            const bool cut = std::string(c.Name).rfind("cut", 0) == 0;
            QVERIFY2(ours.Image.has_value() == (read && !cut), c.Name);
            if (!ours.Image) continue;
            const QImage rgb = library.convertToFormat(QImage::Format_RGB32);
            QCOMPARE(ours.Image->Width, rgb.width());
            QCOMPARE(ours.Image->Height, rgb.height());
            for (int y = 0; y < rgb.height(); ++y)
                for (int x = 0; x < rgb.width(); ++x)
                    QCOMPARE(ours.Image->Pixels[y * rgb.width() + x], rgb.pixel(x, y));
        }
    }

    void aStripCutShortOrNoFileIsInvalidOrMissing() {
        TShownWindow form;
        TTempSkins skins;
        std::vector<std::uint8_t> cut = MakeStrip(16, 16, 16);
        cut.resize(6171);
        skins.Write("Trunc/MINES.BMP", cut);
        const std::string pipe = skins.Write("Trunc/SMILES.BMP", std::vector<std::uint8_t>{});
        std::filesystem::remove(pipe);
        QCOMPARE(::mkfifo(pipe.c_str(), 0600), 0);
        Apply(*form, skins, "Trunc");
        QCOMPARE(form->CurrentMinesList, &Images().imgMines);
        QCOMPARE(form->CurrentSmilyList, &Images().imgSmily);  // a pipe counts as missing
        QCOMPARE(form.Messages, QStringList{"Invalid MINES bitmap, defaults loaded."});
    }
};

QTEST_MAIN(SkinsTest)
#include "SkinsTest.moc"
