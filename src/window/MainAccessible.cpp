// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/MainAccessible.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QTimer>
#include <algorithm>

#include "engine/Game.h"
#include "widgets/PaintBox.h"
#include "widgets/ShownNumbers.h"
#include "widgets/SpeedButton.h"
#include "widgets/WidgetAccessible.h"
#include "window/FieldAccessible.h"
#include "window/KeyboardPlay.h"

namespace {
// Beyond this many cells changed by one move (an area opened, the field uncovered at the end)
// the table says once that its cells changed instead of naming each.
constexpr std::size_t MostNamedCells = 64;

QHash<const QObject*, const TMainAccessible*>& Served() {
    static QHash<const QObject*, const TMainAccessible*> served;
    return served;
}

// A counter: its label as the name, the number it shows as its value, which no one can set.
class TCounterAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit TCounterAccessible(QWidget* counter)
        : QAccessibleWidget(counter, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return ShownNumber(Shown());
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return QVariant::fromValue<qint64>(Shown()); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return TMainAccessible::CounterHighest; }
    QVariant minimumValue() const override { return TMainAccessible::CounterLowest; }
    QVariant minimumStepSize() const override { return 1; }

private:
    std::int64_t Shown() const {
        const TMainAccessible* source = TMainAccessible::For(object());
        return source ? source->CounterValue(object()) : 0;
    }
};

QAccessibleInterface* MainWindowFactory(const QString&, QObject* object) {
    const TMainAccessible* source = TMainAccessible::For(object);
    if (!source) return nullptr;
    QWidget* widget = static_cast<QWidget*>(object);
    if (source->IsField(object)) return new TFieldAccessible(widget);
    return new TCounterAccessible(widget);
}

// An interface Qt made for the object before it was served here (Qt makes them for the events
// of a widget being built, whether or not a reader listens) is dropped, so the next question
// gets this one's.
void Renew(QObject* object, bool (*ours)(QAccessibleInterface*)) {
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(object);
    if (made && !ours(made)) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}
}  // namespace

TMainAccessible::TMainAccessible(const TGame& game, TPaintBox& field, TPaintBox& mines,
                                 TPaintBox& time, TSpeedButton& face, QWidget& counters)
    : GameRef(game),
      Field(field),
      Mines(mines),
      Time(time),
      FaceButton(face),
      Pending(std::make_unique<QTimer>()) {
    static const bool installed = (QAccessible::installFactory(&MainWindowFactory), true);
    (void)installed;
    Pending->setSingleShot(true);
    Pending->setInterval(0);
    QObject::connect(Pending.get(), &QTimer::timeout, [this] { SendCellChanges(); });

    for (QObject* served : {static_cast<QObject*>(&field), static_cast<QObject*>(&mines),
                            static_cast<QObject*>(&time)})
        Served().insert(served, this);
    field.setAccessibleName(tr("Field"));
    mines.setAccessibleName(tr("Mines left"));
    time.setAccessibleName(tr("Time"));
    face.setAccessibleName(tr("New game"));
    counters.setAccessibleName(tr("Counters"));
    Renew(&field,
          [](QAccessibleInterface* i) { return dynamic_cast<TFieldAccessible*>(i) != nullptr; });
    for (QObject* counter : {&mines, &time})
        Renew(counter, [](QAccessibleInterface* i) { return i->valueInterface() != nullptr; });
}

TMainAccessible::~TMainAccessible() {
    for (const QObject* served : {static_cast<QObject*>(&Field), static_cast<QObject*>(&Mines),
                                  static_cast<QObject*>(&Time)})
        Served().remove(served);
}

const TMainAccessible* TMainAccessible::For(const QObject* object) {
    return object ? Served().value(object) : nullptr;
}

bool TMainAccessible::IsField(const QObject* object) const {
    return object == &Field;
}

QPoint TMainAccessible::CursorCell() const {
    if (!Keyboard || !Keyboard->Shown()) return {-1, -1};
    const QPoint cell = Keyboard->Cell();
    return GameRef.Inside(cell.x(), cell.y()) ? cell : QPoint(-1, -1);
}

int TMainAccessible::ShownTile(int c, int r) const {
    // A paused game shows every cell covered.
    return GameRef.Paused() ? Tile::Covered : GameRef.Cell(c, r).Image;
}

QString TMainAccessible::CellName(int c, int r) const {
    return GameRef.Inside(c, r) ? TileName(ShownTile(c, r)) : QString();
}

QString TMainAccessible::TileName(int tile) {
    if (Tile::IsNumber(tile)) return ShownNumber(Tile::One + 1 - tile);  // the locale's digits
    switch (tile) {
        case Tile::Covered:
            return tr("covered");
        case Tile::Flag:
            return tr("flag");
        case Tile::Question:
        case Tile::QuestionPressed:
            return tr("question mark");
        case Tile::Exploded:
            return tr("exploded mine");
        case Tile::WrongFlag:
            return tr("wrong flag");
        case Tile::Mine:
            return tr("mine");
        case Tile::Empty:
            return tr("empty");
        default:
            return {};
    }
}

std::int64_t TMainAccessible::CounterShown(std::int64_t value) {
    // A negative count keeps its last two digits behind the minus sign.
    return value < 0 ? -(-value % 100) : std::min<std::int64_t>(value, CounterHighest);
}

std::int64_t TMainAccessible::CounterValue(const QObject* counter) const {
    return CounterShown(counter == &Mines ? GameRef.MinesLeft() : GameRef.ElapsedSeconds());
}

// The tiles announced are kept up to date whether or not a reader listens (a byte per cell,
// compared once per move), so the first move a reader hears is told as it happened.
void TMainAccessible::FieldChanged() {
    if (!Pending->isActive()) Pending->start();
}

void TMainAccessible::SendCellChanges() {
    const bool listening = ReaderListening();
    const int width = GameRef.FieldWidth(), height = GameRef.FieldHeight();
    if (width != AnnouncedWidth || height != AnnouncedHeight) {
        AnnouncedWidth = width;
        AnnouncedHeight = height;
        Announced.assign(static_cast<std::size_t>(width) * height, 0);
        for (int r = 0; r < height; ++r)
            for (int c = 0; c < width; ++c)
                Announced[static_cast<std::size_t>(r) * width + c] =
                    static_cast<std::uint8_t>(ShownTile(c, r));
        if (!listening) return;
        QAccessibleTableModelChangeEvent reset(&Field,
                                               QAccessibleTableModelChangeEvent::ModelReset);
        SendAccessible(reset);
        return;
    }
    std::vector<int> changed;
    int top = height, bottom = -1, left = width, right = -1;
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            const auto tile = static_cast<std::uint8_t>(ShownTile(c, r));
            std::uint8_t& announced = Announced[static_cast<std::size_t>(r) * width + c];
            if (tile == announced) continue;
            announced = tile;
            if (changed.size() <= MostNamedCells) changed.push_back(r * width + c);
            top = std::min(top, r), bottom = std::max(bottom, r);
            left = std::min(left, c), right = std::max(right, c);
        }
    if (changed.empty() || !listening) return;
    if (changed.size() <= MostNamedCells) {
        for (const int index : changed) {
            QAccessibleEvent named(&Field, QAccessible::NameChanged);
            named.setChild(index);
            SendAccessible(named);
        }
        return;
    }
    QAccessibleTableModelChangeEvent data(&Field, QAccessibleTableModelChangeEvent::DataChanged);
    data.setFirstRow(top);
    data.setLastRow(bottom);
    data.setFirstColumn(left);
    data.setLastColumn(right);
    SendAccessible(data);
    QAccessibleEvent shown(&Field, QAccessible::VisibleDataChanged);
    SendAccessible(shown);
}

void TMainAccessible::CursorChanged() {
    if (!ReaderListening()) return;
    const QPoint cell = CursorCell();
    if (cell.x() < 0) return;
    // The changes of the move that went before, so the new cell is read with its name of now.
    if (Pending->isActive()) {
        Pending->stop();
        SendCellChanges();
    }
    QAccessibleEvent focus(&Field, QAccessible::Focus);
    focus.setChild(cell.y() * GameRef.FieldWidth() + cell.x());
    SendAccessible(focus);
}

void TMainAccessible::CounterChanged(const TPaintBox& counter) {
    std::int64_t& last = &counter == &Mines ? LastMines : LastTime;
    const std::int64_t value = CounterValue(&counter);
    if (value == last) return;
    last = value;
    if (!ReaderListening()) return;
    QAccessibleValueChangeEvent changed(const_cast<TPaintBox*>(&counter),
                                        QVariant::fromValue<qint64>(value));
    SendAccessible(changed);
}

void TMainAccessible::FaceShown(int face) {
    // The pressed face is only the press under way: the button keeps what it says.
    if (face == Face::Pressed || face == FaceState) return;
    FaceState = face;
    const QString name = face == Face::Lost  ? tr("New game (game lost)")
                         : face == Face::Won ? tr("New game (game won)")
                                             : tr("New game");
    if (FaceButton.accessibleName() == name) return;
    FaceButton.setAccessibleName(name);  // sends the name's change
    if (face == Face::Lost || face == Face::Won) {
        QAccessibleEvent ended(&FaceButton, QAccessible::Alert);
        SendAccessible(ended);
    }
}
