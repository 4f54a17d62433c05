// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/NumEdit.h"

#include <QFocusEvent>
#include <QRegularExpressionValidator>
#include <algorithm>
#include <cmath>

namespace {
// Far beyond any bound in use, and far inside what the type holds.
constexpr std::int64_t Largest = 999'999'999'999;
}  // namespace

TNumEdit::TNumEdit(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A sign, digits and a fraction; anything else cannot be typed.
    setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[+-]?[0-9]{0,12}([.,][0-9]*)?")), this));
    setText(QStringLiteral("0"));
}

std::int64_t TNumEdit::Clamp(std::int64_t value) const {
    return std::clamp(value, Min, Max);
}

void TNumEdit::SetMinValue(std::int64_t value) {
    Min = std::clamp(value, -Largest, Largest);
    Max = std::max(Max, Min);
    SetValue(Value());
}

void TNumEdit::SetMaxValue(std::int64_t value) {
    Max = std::clamp(value, -Largest, Largest);
    Min = std::min(Min, Max);
    SetValue(Value());
}

std::int64_t TNumEdit::Value() const {
    QString digits = text().trimmed();
    digits.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double number = digits.toDouble(&ok);
    const double whole = ok && std::isfinite(number) ? std::trunc(number) : 0.0;
    return Clamp(static_cast<std::int64_t>(std::clamp<double>(whole, -Largest, Largest)));
}

void TNumEdit::SetValue(std::int64_t value) {
    const QString shown = QString::number(Clamp(value));
    if (text() != shown) setText(shown);
}

void TNumEdit::focusOutEvent(QFocusEvent* event) {
    // Leaving the box, not the window losing the keyboard to another window or a popup.
    const Qt::FocusReason why = event->reason();
    if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason) {
        if (OnExit) OnExit();
        SetValue(Value());
    }
    QLineEdit::focusOutEvent(event);
}
