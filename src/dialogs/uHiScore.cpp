// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/uHiScore.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTabBar>

#include "widgets/DialogFrame.h"
#include "widgets/HandlerGuard.h"
#include "widgets/ShownNumbers.h"
#include "widgets/TabControl.h"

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
}  // namespace

// ---- table texts ----

QString ScoreDateText(double date) {
    const TCalendarDate d = DateOfDayCount(date);
    if (!d.Valid) return {};
    return ShownDate(QDate(d.Year, d.Month, d.Day));
}

QVector<TScoreText> ScoreTexts(const TPlayer& player, int level) {
    QVector<TScoreText> texts;
    const TScore placeholder;
    for (int n = 1; n <= ScoreTableSize; ++n) {
        const TScore* e = GetScore(&player, level, n - 1);
        if (!e) e = &placeholder;
        const int y = (n - 1) * 18 + 2;
        texts.push_back({20, y, ShownNumber(n) + QLatin1Char('.'), true});
        texts.push_back({24, y, QString::fromStdString(e->Name), false});
        texts.push_back(
            {200, y,
             QCoreApplication::translate("TfrmScore", "%1 seconds").arg(ShownNumber(e->Score)),
             true});
        texts.push_back({214, y, ScoreDateText(e->Date), false});
    }
    const std::int32_t average =
        (level >= 0 && level < 3) ? TableAverage(player.BestTimes[level]) : 999;
    texts.push_back(
        {4, 184,
         QCoreApplication::translate("TfrmScore", "Average : %1 seconds").arg(ShownNumber(average)),
         false});
    return texts;
}

// ---- the window ----

TfrmScore::TfrmScore(QWidget* parent) : QDialog(parent) {
    SetUpPlayersDialog(*this, "frmScore", tr("Hi Scores"), 296, 284);

    tabScore = new TTabControl(this);
    tabScore->setObjectName(QStringLiteral("tabScore"));
    tabScore->setGeometry(4, 4, 285, 237);
    for (const char* level :
         {QT_TR_NOOP("Beginner"), QT_TR_NOOP("Intermediate"), QT_TR_NOOP("Expert")})
        tabScore->Tabs->addTab(tr(level));
    tabScore->SetTabIndex(0);
    connect(tabScore->Tabs, &QTabBar::currentChanged, this,
            Guarded(this, [this] { tabScoreChange(); }));

    pbxScore = new TScorePaintBox(*this, tabScore);
    pbxScore->setObjectName(QStringLiteral("pbxScore"));
    pbxScore->setGeometry(tabScore->DisplayRect());

    Label1 = new QLabel(tr("Player:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(4, 255, 32, 13);

    cmbPlayer = new QComboBox(this);
    cmbPlayer->setObjectName(QStringLiteral("cmbPlayer"));
    cmbPlayer->setEditable(false);
    cmbPlayer->setGeometry(40, 251, 162, 21);
    connect(cmbPlayer, &QComboBox::currentIndexChanged, this,
            Guarded(this, [this] { cmbPlayerChange(); }));

    btnOK = new QPushButton(tr("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(212, 247, 75, 25);
    btnOK->setDefault(true);
    btnOK->setAutoDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);  // Escape closes as well
}

void TfrmScore::showEvent(QShowEvent* event) {
    RunGuarded(this, [this] { FormShow(); });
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
    // Right to left, the table is mirrored as Qt mirrors its own tables and the tabs above it:
    // the place at the right edge, the date at the left. Every text keeps the direction of its
    // own script, so an English time or a Latin name reads as it does left to right.
    const bool mirrored = pbxScore->isRightToLeft();
    canvas.setLayoutDirection(Qt::LayoutDirectionAuto);
    for (const TScoreText& t : ScoreTexts(*shown, tabScore->TabIndex())) {
        const int x = mirrored ? width - t.X : t.X;
        const int flags = Qt::AlignAbsolute | Qt::AlignTop | Qt::TextSingleLine;
        if (t.RightAligned != mirrored)
            canvas.drawText(QRect(0, t.Y, std::max(x, 1), lineHeight), flags | Qt::AlignRight,
                            t.Text);
        else
            canvas.drawText(QRect(x, t.Y, std::max(width - x, 1), lineHeight),
                            flags | Qt::AlignLeft, t.Text);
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
