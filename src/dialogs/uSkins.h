// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The skins window "Skins": the built-in skins and every folder under the SKINS folders, one of
// them chosen.
#include <QDialog>
#include <string>
#include <vector>

class QComboBox;
class QPushButton;

class TfrmSkins : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSkins(QWidget* parent = nullptr);

    QComboBox* cmbSkins = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* Button1 = nullptr;  // Cancel

    // Read when the window is shown: the SKINS folders, in the order their skins take
    // precedence, and the skin to select.
    std::vector<std::string> SkinsDirs;
    std::string SkinName;

    // Lists "<Default>", "<Doom>" and the folders, and selects SkinName's item (letter case
    // ignored), or none.
    void FormShow();

protected:
    void showEvent(QShowEvent* event) override;
};
