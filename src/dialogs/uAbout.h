// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The About window "About Kestrove 2000": the icon and twelve lines of credits.
#include <QDialog>
#include <QStyleOptionViewItem>

class QLabel;
class QListWidget;
class QPainter;
class QPushButton;

class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget* parent = nullptr);

    // Draws one line: the item's rectangle filled with the colour of its state, the text from
    // the rectangle's top-left corner.
    void ListBox1DrawItem(QPainter& canvas, int index, const QRect& rect, bool selected);

    static QStringList Credits();

protected:
    void showEvent(QShowEvent* event) override;

private:
    friend class TAboutProbe;

    void FormCreate();

    QLabel* Image1 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QPushButton* Button1 = nullptr;  // OK
};

// "&About Kestrove": the window, modally.
void AboutKestrove1Click(TfrmAbout& form);
