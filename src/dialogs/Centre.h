#pragma once
// Windows that open in the middle of the screen they are on.
class QWidget;

void CentreOnItsScreen(QWidget& window);
