// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What assistive technology reads of the controls that draw themselves: the bevel panels and the
// tab control as panes, the status bar with one text per panel. Each control calls
// InstallWidgetAccessibility when it is made; the first call tells Qt how to read them.
#include <functional>

class QAccessibleEvent;
class QWidget;

void InstallWidgetAccessibility();
// Whether accessibility events go anywhere: a reader listens through the platform's bridge, or
// a watch is set.
bool ReaderListening();
// Sends an event to the reader, and shows it to the watch first.
void SendAccessible(QAccessibleEvent& event);
// Sees every event the game's own controls send (tests; the platform without a bridge).
void SetAccessibleWatch(std::function<void(QAccessibleEvent&)> watch);

// The name of the control, or of its child `index`, changed.
void SendNameChanged(QWidget& widget, int index = -1);
