// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The best-times window "Hi Scores", and the picture of the window that a new first place
// records.
#include <QDialog>
#include <QString>
#include <QVector>

#include "players/PlayerList.h"
#include "players/RecordPicture.h"
#include "players/Scores.h"
#include "widgets/TabControl.h"

class QComboBox;
class QLabel;
class QPainter;
class QPushButton;

// One text of the table: y is the text's top; a right-aligned text ends at x.
struct TScoreText {
    int X = 0;
    int Y = 0;
    QString Text;
    bool RightAligned = false;
};

// A date's day in the locale's short date format with a four-digit year; "" for a count that
// is no date.
QString ScoreDateText(double date);
// The 41 texts of one table: per place its number, name, time and date, then the average.
QVector<TScoreText> ScoreTexts(const TPlayer& player, int level);

class TfrmScore : public QDialog {
    Q_OBJECT
public:
    explicit TfrmScore(QWidget* parent = nullptr);

    // The players whose tables the window shows, handed over by the main window at each of its
    // activations; not owned.
    void SetPlayers(TPlayerList* players) { Players = players; }
    // Draws the table of the chosen level and player onto the paint box's canvas.
    void pbxScorePaint(QPainter& canvas);

protected:
    void showEvent(QShowEvent* event) override;

private:
    friend class TScoreProbe;

    void FormShow();
    void tabScoreChange();
    void cmbPlayerChange();

    TPlayerList* Players = nullptr;

    TTabControl* tabScore = nullptr;
    QWidget* pbxScore = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* cmbPlayer = nullptr;
    QPushButton* btnOK = nullptr;
};

// "Best &Times...": the window, modally.
void Besttimes1Click(TfrmScore& form);

// The picture of a widget (the main window's client area) as the record picture takes it.
TPixelImage WidgetPicture(QWidget& widget);
// Writes the record picture of the widget's current look into the game's writable folder.
TSaveRecordPicture RecordPictureOf(QWidget& clientArea);
