// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/FieldAccessible.h"

#include <QWidget>

#include "engine/Game.h"
#include "widgets/PaintBox.h"
#include "window/MainAccessible.h"

namespace {
constexpr int CellSize = 16;

quint64 CellKey(int c, int r) {
    return quint64(quint32(r)) << 32 | quint32(c);
}

// One cell of the field. It holds no state of the game: everything is read from the table when
// asked, so a cell that was drawn anew needs no update of its own.
class TCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    TCellAccessible(const TFieldAccessible& table, QPoint cell) : Table(table), Position(cell) {}

    bool isValid() const override { return Table.isValid() && Table.Inside(Position); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return Table.window(); }
    QAccessibleInterface* parent() const override { return const_cast<TFieldAccessible*>(&Table); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? Table.CellName(Position) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return Table.CellRect(Position); }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.focusable = true;
        s.focused = Table.CellFocused(Position);
        s.readOnly = true;
        if (!Table.Inside(Position)) s.invalid = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return Position.x(); }
    int rowIndex() const override { return Position.y(); }
    bool isSelected() const override { return false; }
    QAccessibleInterface* table() const override { return parent(); }

    QPoint Cell() const { return Position; }

private:
    const TFieldAccessible& Table;
    const QPoint Position;
};
}  // namespace

TFieldAccessible::TFieldAccessible(QWidget* field) : QAccessibleWidget(field, QAccessible::Table) {}

TFieldAccessible::~TFieldAccessible() {
    ForgetCells();
}

const TMainAccessible* TFieldAccessible::Source() const {
    return TMainAccessible::For(object());
}

int TFieldAccessible::columnCount() const {
    const TMainAccessible* source = Source();
    return source ? source->Game().FieldWidth() : 0;
}

int TFieldAccessible::rowCount() const {
    const TMainAccessible* source = Source();
    return source ? source->Game().FieldHeight() : 0;
}

bool TFieldAccessible::Inside(QPoint cell) const {
    return cell.x() >= 0 && cell.y() >= 0 && cell.x() < columnCount() && cell.y() < rowCount();
}

int TFieldAccessible::childCount() const {
    return columnCount() * rowCount();
}

QAccessibleInterface* TFieldAccessible::Cell(int c, int r) const {
    const QSize size(columnCount(), rowCount());
    if (c < 0 || r < 0 || c >= size.width() || r >= size.height()) return nullptr;
    if (size != CellsMadeFor) {
        ForgetCells();
        CellsMadeFor = size;
    }
    const quint64 key = CellKey(c, r);
    if (const auto found = Cells.constFind(key); found != Cells.cend())
        return QAccessible::accessibleInterface(*found);
    auto* cell = new TCellAccessible(*this, QPoint(c, r));
    Cells.insert(key, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

QAccessibleInterface* TFieldAccessible::child(int index) const {
    const int columns = columnCount();
    if (columns <= 0 || index < 0) return nullptr;
    return Cell(index % columns, index / columns);
}

QAccessibleInterface* TFieldAccessible::cellAt(int row, int column) const {
    return Cell(column, row);
}

int TFieldAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (!child || child->parent() != this || child->role() != QAccessible::Cell) return -1;
    const QPoint cell = static_cast<const TCellAccessible*>(child)->Cell();
    return Inside(cell) ? cell.y() * columnCount() + cell.x() : -1;
}

QAccessibleInterface* TFieldAccessible::childAt(int x, int y) const {
    const auto* box = static_cast<const TPaintBox*>(widget());
    const QPoint local = box->mapFromGlobal(QPoint(x, y));
    const int step = CellSize * box->Zoom();
    if (local.x() < 0 || local.y() < 0) return nullptr;
    return Cell(local.x() / step, local.y() / step);
}

QAccessibleInterface* TFieldAccessible::focusChild() const {
    const TMainAccessible* source = Source();
    if (!source) return nullptr;
    const QPoint cursor = source->CursorCell();
    return Cell(cursor.x(), cursor.y());
}

void* TFieldAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

// A cell stands for its place, and reads what the place shows when asked: the cells made stay
// good until the field's size changes.
void TFieldAccessible::modelChange(QAccessibleTableModelChangeEvent* event) {
    if (event->modelChangeType() == QAccessibleTableModelChangeEvent::ModelReset &&
        QSize(columnCount(), rowCount()) != CellsMadeFor)
        ForgetCells();
}

void TFieldAccessible::ForgetCells() const {
    // Taken out first: deleting an interface may ask the table about its children again.
    const QHash<quint64, QAccessible::Id> made = std::exchange(Cells, {});
    for (const QAccessible::Id id : made) QAccessible::deleteAccessibleInterface(id);
}

QString TFieldAccessible::CellName(QPoint cell) const {
    const TMainAccessible* source = Source();
    return source && Inside(cell) ? source->CellName(cell.x(), cell.y()) : QString();
}

bool TFieldAccessible::CellFocused(QPoint cell) const {
    const TMainAccessible* source = Source();
    return source && source->CursorCell() == cell;
}

QRect TFieldAccessible::CellRect(QPoint cell) const {
    const auto* box = static_cast<const TPaintBox*>(widget());
    const QRect area = box->OnScreen(QRect(cell * CellSize, QSize(CellSize, CellSize)));
    return QRect(box->mapToGlobal(area.topLeft()), area.size());
}
