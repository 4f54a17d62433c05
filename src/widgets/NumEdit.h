// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A box for a whole number between two bounds. The value is brought into the bounds whenever it
// is set or read, and at once when the bounds change; typing is free, and leaving the box with a
// number out of range is no error: the box then shows the number it stands for.
#include <QLineEdit>
#include <cstdint>
#include <functional>

class TNumEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TNumEdit(QWidget* parent = nullptr);

    std::int64_t MinValue() const { return Min; }
    std::int64_t MaxValue() const { return Max; }
    // A bound that would pass the other one moves it along.
    void SetMinValue(std::int64_t value);
    void SetMaxValue(std::int64_t value);

    // The number typed, brought into the bounds; text that holds no number reads as 0 before
    // that. A fraction is cut off toward zero.
    std::int64_t Value() const;
    int AsInteger() const { return static_cast<int>(Value()); }
    void SetValue(std::int64_t value);

    // Called when the focus moves from the box to another control, before the box shows its
    // value in range.
    std::function<void()> OnExit;

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::int64_t Clamp(std::int64_t value) const;
    std::int64_t Min = 0, Max = 0;
};
