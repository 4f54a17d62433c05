// SPDX-License-Identifier: GPL-3.0-or-later
// The tray options window, and the icons it and the tray take from files.
#include <QBuffer>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest/QtTest>

#include "PeImage.h"
#include "SystemtrayProbe.h"
#include "dialogs/uSystemTray.h"
#include "shell/ProgramIcon.h"

namespace {
QImage Picture(const QLabel* image) {
    return image->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}
QImage Drawn(const QIcon& icon) {
    return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_RGB32);
}

// An .ico file as the image writers make one: a square of one colour.
QByteArray IcoOf(QColor colour, int size = 32) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "ICO")) qFatal("no ICO writer");
    return bytes;
}

QString Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// The colour in the middle of the icon drawn at 32 x 32 (small pictures are stretched, as the
// preview stretches them).
QRgb Middle(const QIcon& icon) {
    return icon.pixmap(32, 32).toImage().scaled(32, 32).pixel(16, 16);
}
}  // namespace

class SystemtrayTest : public QObject {
    Q_OBJECT

    QTemporaryDir Dir;
    QString Png, Svg, Xpm, Ico, Exe, Text;

    void Show(TfrmSystemtray& form) {
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
    }

private slots:
    void initTestCase() {
        QImage green(32, 32, QImage::Format_RGB32);
        green.fill(Qt::green);
        Png = Dir.filePath(QStringLiteral("green.png"));
        QVERIFY(green.save(Png));
        Svg = Write(Dir.filePath(QStringLiteral("blue.svg")),
                    "<svg xmlns='http://www.w3.org/2000/svg' width='32' height='32'>"
                    "<rect width='32' height='32' fill='#0000ff'/></svg>");
        Xpm = Write(Dir.filePath(QStringLiteral("red.xpm")),
                    "/* XPM */\nstatic char *red[] = {\n\"2 2 1 1\",\n\"r c #FF0000\",\n"
                    "\"rr\",\n\"rr\"};\n");
        Ico = Write(Dir.filePath(QStringLiteral("yellow.ico")), IcoOf(Qt::yellow));
        const QByteArray first = IcoOf(Qt::magenta), second = IcoOf(Qt::cyan);
        const pe::Bytes module = pe::Module(pe::IconResources(
            {pe::Bytes(first.begin(), first.end()), pe::Bytes(second.begin(), second.end())}));
        Exe = Write(Dir.filePath(QStringLiteral("tool.exe")),
                    QByteArray(reinterpret_cast<const char*>(module.data()), module.size()));
        Text = Write(Dir.filePath(QStringLiteral("notes.dll")), "no icon in here");
    }

    void firstIconOfEachKindOfFile() {
        const std::pair<QString, QColor> files[] = {
            {Png, Qt::green},  {Svg, Qt::blue},    {Xpm, Qt::red},
            {Ico, Qt::yellow}, {Exe, Qt::magenta},  // the module's first icon, not its second
        };
        for (const auto& [file, colour] : files) {
            const QIcon icon = ExtractIcon(file);
            QVERIFY2(!icon.isNull(), qPrintable(file));
            QCOMPARE(QColor(Middle(icon)), colour);
        }
        for (const QString& none :
             {Text, Dir.filePath(QStringLiteral("missing.ico")), Dir.path(), QString()})
            QVERIFY2(ExtractIcon(none).isNull(), qPrintable(none));
        QVERIFY(!ProgramIcon().isNull());
    }

    void showsThePlayersOptions() {
        TPlayer player("Ann");
        player.DisplayStatus = false;
        player.RightClose = true;
        player.UseDefaultIcon = false;
        player.IconModule = Png.toStdString();
        TfrmSystemtray form([&] { return &player; });
        QCOMPARE(form.windowTitle(), QStringLiteral("System tray options"));
        QCOMPARE(Probe(form).chkDefaultIcon->text(), QStringLiteral("Use default icon"));
        QCOMPARE(Probe(form).chkDisplayStatus->text(), QStringLiteral("Display status text"));
        QCOMPARE(Probe(form).chkRightClose->text(), QStringLiteral("Right click closes Kestrove"));
        QCOMPARE(Probe(form).btnBrowse->text(), QStringLiteral("Browse"));
        QVERIFY(Probe(form).Button1->isDefault());
        QCOMPARE(Probe(form).Image1->size(), QSize(32, 32));
        Show(form);
        QVERIFY(!Probe(form).chkDisplayStatus->isChecked());
        QVERIFY(Probe(form).chkRightClose->isChecked());
        QVERIFY(!Probe(form).chkDefaultIcon->isChecked());
        QVERIFY(Probe(form).btnBrowse->isEnabled());
        QCOMPARE(Probe(form).lblModule->text(), QStringLiteral("green.png"));
        QCOMPARE(Picture(Probe(form).Image1), Drawn(ExtractIcon(Png)));
        form.accept();
    }

    void theDefaultIconBoxSwitchesBrowseAndThePreview() {
        TPlayer player("Ann");
        player.IconModule = Ico.toStdString();
        TfrmSystemtray form([&] { return &player; });
        Show(form);
        QVERIFY(!Probe(form).btnBrowse->isEnabled());
        QCOMPARE(Picture(Probe(form).Image1), Drawn(ProgramIcon()));
        QCOMPARE(Probe(form).lblModule->text(),
                 QFileInfo(QCoreApplication::applicationFilePath()).fileName());

        Probe(form).chkDefaultIcon->click();
        QVERIFY(Probe(form).btnBrowse->isEnabled());
        QCOMPARE(Picture(Probe(form).Image1), Drawn(ExtractIcon(Ico)));
        QCOMPARE(Probe(form).lblModule->text(), QStringLiteral("yellow.ico"));

        Probe(form).chkDefaultIcon->click();
        QVERIFY(!Probe(form).btnBrowse->isEnabled());
        QCOMPARE(Picture(Probe(form).Image1), Drawn(ProgramIcon()));
        form.accept();
    }

    // A file without an icon (or none chosen yet) previews the program's icon, which is what
    // the tray then shows, and says so.
    void previewFallsBackToTheProgramsIcon() {
        for (const QString& module : {Text, QString()}) {
            TPlayer player("Ann");
            player.UseDefaultIcon = false;
            player.IconModule = module.toStdString();
            TfrmSystemtray form([&] { return &player; });
            Show(form);
            QCOMPARE(Picture(Probe(form).Image1), Drawn(ProgramIcon()));
            QVERIFY(Probe(form).lblModule->text().startsWith(QFileInfo(module).fileName()));
            QVERIFY(Probe(form).lblModule->text().contains(QStringLiteral("the game's own")));
            form.accept();
        }
    }

    void storedHoweverTheWindowIsClosed() {
        TPlayer player("Ann");
        TfrmSystemtray form([&] { return &player; });
        const std::pair<const char*, std::function<void()>> ways[] = {
            {"OK", [&] { QTest::mouseClick(Probe(form).Button1, Qt::LeftButton); }},
            {"Enter", [&] { QTest::keyClick(&form, Qt::Key_Return); }},
            {"Escape", [&] { QTest::keyClick(&form, Qt::Key_Escape); }},
            {"close box", [&] { form.close(); }},
        };
        bool on = false;
        for (const auto& [name, leave] : ways) {
            Show(form);
            on = !on;
            Probe(form).chkDisplayStatus->setChecked(on);
            Probe(form).chkRightClose->setChecked(on);
            Probe(form).chkDefaultIcon->setChecked(!on);
            leave();
            QVERIFY2(!form.isVisible(), name);
            QVERIFY2(player.DisplayStatus == on && player.RightClose == on &&
                         player.UseDefaultIcon == !on,
                     name);
        }
    }

    void browseOffersThreeChoicesAndTakesTheWholePath() {
        TPlayer player("Ann");
        player.UseDefaultIcon = false;
        TfrmSystemtray form([&] { return &player; });
        QVERIFY(!Probe(form).OD);  // made on first use
        const QStringList filters = Probe(form).IconDialog()->nameFilters();
        QCOMPARE(filters.size(), 3);
        QVERIFY(filters[0].startsWith(QStringLiteral("Executable files (*.exe, *.dll)")));
        QVERIFY(filters[1].startsWith(QStringLiteral("Icon files (*.ico)")));
        QVERIFY(filters[2].startsWith(QStringLiteral("All files (*.*)")));
        QVERIFY(Probe(form).OD->testOption(QFileDialog::HideNameFilterDetails));
        Show(form);

        // Cancelled: nothing changes.
        QTimer::singleShot(0, Probe(form).OD, &QDialog::reject);
        Probe(form).btnBrowseClick();
        QCOMPARE(player.IconModule, std::string());

        QTimer::singleShot(0, Probe(form).OD, [&] {
            // Typed into the dialog's name box, as a player may.
            auto* name = Probe(form).OD->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setText(Exe);
            QMetaObject::invokeMethod(Probe(form).OD, "accept");
        });
        Probe(form).btnBrowseClick();
        QCOMPARE(QString::fromStdString(player.IconModule), Exe);
        QCOMPARE(Probe(form).lblModule->text(), Exe);
        QCOMPARE(Picture(Probe(form).Image1), Drawn(ExtractIcon(Exe)));
        form.accept();

        Show(form);
        QCOMPARE(Probe(form).lblModule->text(), QStringLiteral("tool.exe"));
        form.accept();
    }

    // A path of several lines' length keeps both ends, its file name among them, shortened in
    // the middle, whole in the tooltip; a chosen file without an icon says so at once.
    void aLongPathIsShortenedInItsMiddle() {
        QString folder = Dir.path();
        for (int i = 0; i < 4; ++i)
            folder += QStringLiteral("/a folder with a rather long name %1").arg(i);
        QVERIFY(QDir().mkpath(folder));
        const QString noIcon = Write(folder + QStringLiteral("/notes without an icon.dll"), "none");
        const QString withIcon = folder + QStringLiteral("/yellow.ico");
        QVERIFY(QFile::copy(Ico, withIcon));
        TPlayer player("Ann");
        player.UseDefaultIcon = false;
        TfrmSystemtray form([&] { return &player; });
        Show(form);
        for (const QString& file : {noIcon, withIcon}) {
            QTimer::singleShot(0, Probe(form).IconDialog(), [&] {
                auto* name = Probe(form).OD->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                QVERIFY(name);
                name->setText(file);
                QMetaObject::invokeMethod(Probe(form).OD, "accept");
            });
            Probe(form).btnBrowseClick();
            QCOMPARE(QString::fromStdString(player.IconModule), file);
            const QStringList lines = Probe(form).lblModule->text().split(QLatin1Char('\n'));
            QCOMPARE(lines.size(), file == noIcon ? 2 : 1);
            QVERIFY(lines[0].startsWith(Dir.path().left(4)));
            QVERIFY(lines[0].endsWith(QFileInfo(file).fileName()));
            QVERIFY(lines[0].contains(QChar(0x2026)));
            QVERIFY(Probe(form).lblModule->fontMetrics().horizontalAdvance(lines[0]) <=
                    Probe(form).lblModule->width());
            if (file == noIcon)
                QCOMPARE(lines[1], QStringLiteral("(no icon: the game's own is used)"));
            QCOMPARE(Probe(form).lblModule->toolTip(), file);
        }
        form.accept();
    }

    void withoutAPlayerNothingIsStoredAnywhere() {
        TfrmSystemtray form([] { return static_cast<TPlayer*>(nullptr); });
        Show(form);
        QVERIFY(Probe(form).chkDefaultIcon->isChecked());  // a new player's defaults
        Probe(form).chkRightClose->setChecked(true);
        form.accept();
    }
};

QTEST_MAIN(SystemtrayTest)
#include "SystemtrayTest.moc"
