// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The field as assistive technology reads it: a table with the field's rows and columns whose
// cells are named for what the player sees on them. A cell's interface is made when it is first
// asked for and kept until the field changes its size, so even the largest field costs nothing
// until a reader walks it.
#include <QAccessibleWidget>
#include <QHash>
#include <QPoint>

class TMainAccessible;

class TFieldAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TFieldAccessible(QWidget* field);
    ~TFieldAccessible() override;

    // ---- QAccessibleInterface ----
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // ---- QAccessibleTableInterface ----
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

    // ---- what the cells read ----
    QString CellName(QPoint cell) const;
    bool CellFocused(QPoint cell) const;
    bool Inside(QPoint cell) const;
    // The cell's area on the screen.
    QRect CellRect(QPoint cell) const;
    // Drops every cell interface made so far (a new field size).
    void ForgetCells() const;

private:
    const TMainAccessible* Source() const;
    // The interface of cell (c, r) of the field in use, made on first use.
    QAccessibleInterface* Cell(int c, int r) const;

    mutable QHash<quint64, QAccessible::Id> Cells;  // by row << 32 | column
    mutable QSize CellsMadeFor;                     // the field size the cells were made for
};
