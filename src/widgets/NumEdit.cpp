// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/NumEdit.h"

#include <QFocusEvent>
#include <QRegularExpressionValidator>
#include <algorithm>

#include "widgets/ShownNumbers.h"

namespace {
// Far beyond any bound in use, and far inside what the type holds.
constexpr std::int64_t Largest = 999'999'999'999;
}  // namespace

TNumEdit::TNumEdit(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A sign, digits and a fraction; anything else cannot be typed. The digits may be those of
    // any script, as the keyboard of the player's language gives them, and the fraction may
    // follow the locale's decimal sign (the Arabic one is not a '.' or ',').
    const QString decimal = QRegularExpression::escape(ShownLocale().decimalPoint());
    setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[\\x{200E}\\x{200F}\\x{061C}]*[+\\-\\x{2212}]?"
                                          "\\p{Nd}{0,12}(([.,]|%1)\\p{Nd}*)?")
                               .arg(decimal)),
        this));
    setText(ShownNumber(0));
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
    const std::int64_t typed = TypedWholeNumber(text()).value_or(0);
    return Clamp(std::clamp(typed, -Largest, Largest));
}

void TNumEdit::SetValue(std::int64_t value) {
    const QString shown = ShownNumber(Clamp(value));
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
