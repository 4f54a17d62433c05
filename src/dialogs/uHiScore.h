#pragma once
// The best-times window "Hi Scores", and the entry of a won game into the current player's
// best times.
#include <QDialog>
#include <QString>
#include <QVector>

#include "players/PlayerList.h"
#include "players/RecordPicture.h"
#include "players/Scores.h"

class QComboBox;
class QLabel;
class QPainter;
class QPushButton;
class QTabBar;
class TGame;

// The font of the players' windows.
QFont DialogFont();
// The common frame of the players' windows: fixed size, title and close box only, classic grey.
void SetUpPlayersDialog(QDialog& dialog, const char* objectName, const char* title, int width,
                        int height);

// A tab control: a row of tabs over one display area that every tab shares.
class TTabControl : public QWidget {
    Q_OBJECT
public:
    explicit TTabControl(QWidget* parent = nullptr);
    QTabBar* Tabs = nullptr;
    int TabIndex() const;
    void SetTabIndex(int index);
    // The area below the tabs, inside the frame, in the control's coordinates.
    QRect DisplayRect() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
};

// One text of the table: y is the text's top; a right-aligned text ends at x.
struct TScoreText {
    int X = 0;
    int Y = 0;
    QString Text;
    bool RightAligned = false;
};

// A date's day in the system's short date format; "" for a count that is no date.
QString ScoreDateText(double date);
// The 41 texts of one table: per place its number, name, time and date, then the average.
QVector<TScoreText> ScoreTexts(const TPlayer& player, int level);

class TfrmScore : public QDialog {
    Q_OBJECT
public:
    explicit TfrmScore(QWidget* parent = nullptr);

    // Handed over by the main window at each of its activations; not owned.
    TPlayerList* Players = nullptr;

    TTabControl* tabScore = nullptr;
    QWidget* pbxScore = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* cmbPlayer = nullptr;
    QPushButton* btnOK = nullptr;

    void FormShow();
    void tabScoreChange();
    void cmbPlayerChange();
    void pbxScorePaint(QPainter& canvas);

protected:
    void showEvent(QShowEvent* event) override;
};

// "Best &Times...": the window, modally.
void Besttimes1Click(TfrmScore& form);

// The picture of a widget (the main window's client area) as the record picture takes it.
TPixelImage WidgetPicture(QWidget& widget);
// Writes the record picture of the widget's current look into the game's writable folder.
TSaveRecordPicture RecordPictureOf(QWidget& clientArea);

// Enters the won game into the current player's table: "Victory", the entry (and, for a new first
// place, the record picture), the congratulation for places 1 to 10, the "H:" panel. A record
// picture that cannot be written is reported with an error box; the victory goes on.
void RecordBestTime(TGame& game, const TSaveRecordPicture& savePicture, QWidget* parent);
