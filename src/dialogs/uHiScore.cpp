#include "dialogs/uHiScore.h"

#include <QComboBox>
#include <QDate>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>

#include "engine/Game.h"
#include "window/BevelPanel.h"
#include "window/MessageBox.h"

namespace {
constexpr int TabBarHeight = 22;
}  // namespace

QFont DialogFont() {
    // Sized to the metrics the layout was drawn for (a label of 32 pixels holds "Player:").
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    font.setStretch(90);
    return font;
}

void SetUpPlayersDialog(QDialog& dialog, const char* objectName, const char* title, int width,
                        int height) {
    dialog.setObjectName(QString::fromLatin1(objectName));
    dialog.setWindowTitle(QString::fromLatin1(title));
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint);
    dialog.setFont(DialogFont());
    dialog.setPalette(QPalette(Classic::BtnFace));
    dialog.setFixedSize(width, height);
}

namespace {
// The score table's paint box: nothing of its own is drawn, only what the form paints on it.
class TScorePaintBox : public QWidget {
public:
    TScorePaintBox(TfrmScore& form, QWidget* parent) : QWidget(parent), Form(form) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Form.pbxScorePaint(painter);
    }

private:
    TfrmScore& Form;
};

void CentreOnScreen(QWidget& w) {
    const QScreen* display = w.screen() ? w.screen() : QGuiApplication::primaryScreen();
    if (!display) return;
    const QRect area = display->geometry();
    const QRect frame = w.frameGeometry();
    w.move(area.left() + (area.width() - frame.width()) / 2,
           area.top() + (area.height() - frame.height()) / 2);
}
}  // namespace

// ---- tab control ----

TTabControl::TTabControl(QWidget* parent) : QWidget(parent), Tabs(new QTabBar(this)) {
    Tabs->setObjectName(QStringLiteral("Tabs"));
    Tabs->setDrawBase(false);
    Tabs->setExpanding(false);
    Tabs->setFocusPolicy(Qt::TabFocus);
}

int TTabControl::TabIndex() const {
    return Tabs->currentIndex();
}
void TTabControl::SetTabIndex(int index) {
    Tabs->setCurrentIndex(index);
}

QRect TTabControl::DisplayRect() const {
    return QRect(4, TabBarHeight + 2, width() - 8, height() - TabBarHeight - 6);
}

void TTabControl::resizeEvent(QResizeEvent*) {
    Tabs->setGeometry(2, 0, width() - 4, TabBarHeight);
}

void TTabControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect frame(0, TabBarHeight, width(), height() - TabBarHeight);
    const QRect inner = Frame3D(painter, frame, Classic::BtnHighlight, Classic::DarkShadow, 1);
    Frame3D(painter, inner, Classic::BtnFace, Classic::BtnShadow, 1);
}

// ---- table texts ----

QString ScoreDateText(double date) {
    const TCalendarDate d = DateOfDayCount(date);
    if (!d.Valid) return {};
    return QLocale::system().toString(QDate(d.Year, d.Month, d.Day), QLocale::ShortFormat);
}

QVector<TScoreText> ScoreTexts(const TPlayer& player, int level) {
    QVector<TScoreText> texts;
    const TScore placeholder;
    for (int n = 1; n <= ScoreTableSize; ++n) {
        const TScore* e = GetScore(&player, level, n - 1);
        if (!e) e = &placeholder;
        const int y = (n - 1) * 18 + 2;
        texts.push_back({20, y, QString::number(n) + QLatin1Char('.'), true});
        texts.push_back({24, y, QString::fromStdString(e->Name), false});
        texts.push_back({200, y, QString::number(e->Score) + QStringLiteral(" seconds"), true});
        texts.push_back({214, y, ScoreDateText(e->Date), false});
    }
    const std::int32_t average =
        (level >= 0 && level < 3) ? TableAverage(player.BestTimes[level]) : 999;
    texts.push_back(
        {4, 184,
         QStringLiteral("Average : ") + QString::number(average) + QStringLiteral(" seconds"),
         false});
    return texts;
}

// ---- the window ----

TfrmScore::TfrmScore(QWidget* parent) : QDialog(parent) {
    SetUpPlayersDialog(*this, "frmScore", "Hi Scores", 296, 284);

    tabScore = new TTabControl(this);
    tabScore->setObjectName(QStringLiteral("tabScore"));
    tabScore->setGeometry(4, 4, 285, 237);
    for (const char* level : {"Beginner", "Intermediate", "Expert"})
        tabScore->Tabs->addTab(QString::fromLatin1(level));
    tabScore->SetTabIndex(0);
    connect(tabScore->Tabs, &QTabBar::currentChanged, this, [this] { tabScoreChange(); });

    pbxScore = new TScorePaintBox(*this, tabScore);
    pbxScore->setObjectName(QStringLiteral("pbxScore"));
    pbxScore->setGeometry(tabScore->DisplayRect());

    Label1 = new QLabel(QStringLiteral("Player:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(4, 255, 32, 13);

    cmbPlayer = new QComboBox(this);
    cmbPlayer->setObjectName(QStringLiteral("cmbPlayer"));
    cmbPlayer->setEditable(false);
    cmbPlayer->setGeometry(40, 251, 162, 21);
    connect(cmbPlayer, &QComboBox::currentIndexChanged, this, [this] { cmbPlayerChange(); });

    btnOK = new QPushButton(QStringLiteral("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(212, 247, 75, 25);
    btnOK->setDefault(true);
    btnOK->setAutoDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);  // Escape closes as well
}

void TfrmScore::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
    CentreOnScreen(*this);
}

void TfrmScore::FormShow() {
    cmbPlayer->clear();
    int current = -1;
    if (Players) {
        for (const auto& p : Players->Items()) cmbPlayer->addItem(QString::fromStdString(p->Name));
        current = Players->IndexOf(Players->CurrentPlayer);
    }
    cmbPlayer->insertItem(0, QString::fromLatin1(OverallName));
    cmbPlayer->setCurrentIndex(current + 1);
    if (Players && Players->CurrentPlayer && Players->CurrentPlayer->LastSize <= LevelExpert)
        tabScore->SetTabIndex(Players->CurrentPlayer->LastSize);
    pbxScore->update();
}

void TfrmScore::tabScoreChange() {
    pbxScore->update();
}
void TfrmScore::cmbPlayerChange() {
    pbxScore->update();
}

void TfrmScore::pbxScorePaint(QPainter& canvas) {
    if (!Players) return;
    const TPlayer* shown = Players->FindPlayer(cmbPlayer->currentText().toStdString());
    if (!shown) return;
    canvas.setFont(font());
    canvas.setPen(Qt::black);
    const int lineHeight = canvas.fontMetrics().height();
    const int width = pbxScore->width();
    for (const TScoreText& t : ScoreTexts(*shown, tabScore->TabIndex())) {
        if (t.RightAligned)
            canvas.drawText(QRect(0, t.Y, t.X, lineHeight),
                            Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine, t.Text);
        else
            canvas.drawText(QRect(t.X, t.Y, std::max(width - t.X, 1), lineHeight),
                            Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, t.Text);
    }
}

void Besttimes1Click(TfrmScore& form) {
    form.exec();
}

// ---- the won game ----

TPixelImage WidgetPicture(QWidget& widget) {
    QImage image = widget.grab().toImage();
    if (image.size() != widget.size()) image = image.scaled(widget.size());
    image = image.convertToFormat(QImage::Format_RGB32);
    TPixelImage out(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        std::copy(row, row + image.width(),
                  out.Pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width());
    }
    return out;
}

TSaveRecordPicture RecordPictureOf(QWidget& clientArea) {
    return [&clientArea](const std::string& name, int level, std::int32_t seconds) {
        SaveRecordPicture(name, level, seconds, WidgetPicture(clientArea));
    };
}

void RecordBestTime(TGame& game, const TSaveRecordPicture& savePicture, QWidget* parent) {
    TGameHost& host = game.Host();
    host.PlaySoundEvent(seVictory);
    TPlayer* player = game.CurrentPlayer;
    if (!player || player->LastSize == LevelCustom) return;
    const int level = player->LastSize;
    std::string pictureError;
    const int place = AddScore(*player, level, game.ElapsedSeconds.load(), NowAsDayCount(), true,
                               savePicture, &pictureError);
    // The time is in the table either way; a picture that could not be written is reported and
    // the victory completes.
    if (!pictureError.empty()) ShowErrorBox(parent, QString::fromStdString(pictureError));
    if (place >= 1 && place <= ScoreTableSize)
        host.ShowInfo("Congratulations!\r\nYou have a hi score no. " + std::to_string(place));
    game.ShowBestTime(level);
}
