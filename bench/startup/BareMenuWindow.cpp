// SPDX-License-Identifier: GPL-3.0-or-later
// The limit proxy of the start-up benchmark: the least a Qt 6 Widgets game window can be. A main
// window with a menu bar of three menus and a client area of the Beginner field's size, shown,
// and the event loop; nothing is read, drawn or played.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    for (const char* title : {"&Game", "&Options", "&Help"}) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(title));
        for (int i = 1; i <= 8; ++i) menu->addAction(QStringLiteral("Item &%1").arg(i));
    }
    auto* client = new QWidget;
    client->setFixedSize(152, 195);
    window.setCentralWidget(client);
    window.show();
    return app.exec();
}
