// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The map selection window "Select MAP": the maps of a WAD file in a list, OK and Cancel.
#include <QDialog>
#include <string>
#include <vector>

class QListWidget;
class QListWidgetItem;
class QPushButton;

class TfrmMAP : public QDialog {
    Q_OBJECT
public:
    explicit TfrmMAP(QWidget* parent = nullptr);

    // Lists `names` and lets the player choose: none listed gives false, one is chosen without
    // showing the window, several show it modally and OK chooses the selected name. Returns true
    // with `chosen` set when a map was chosen.
    bool SelectMap(const std::vector<std::string>& names, std::string& chosen);

    // Every way of closing (OK, Cancel, Escape, the close box, a double click) ends here.
    void done(int result) override;

private:
    friend class TMapProbe;

    void lbDblClick(QListWidgetItem* item);
    // The result the window closes with: Cancel whatever was asked while the list is empty.
    int FormClose(int result) const;

    QListWidget* lb = nullptr;
    QPushButton* Button1 = nullptr;  // OK
    QPushButton* Button2 = nullptr;  // Cancel
};
