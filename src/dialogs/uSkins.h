// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The skins window "Skins": the built-in skins and every folder under the SKINS folders, one of
// them chosen.
#include <QDialog>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QPushButton;

class TfrmSkins : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSkins(QWidget* parent = nullptr);

    // Shows the window modally, listing the skins of skinsDirs (in the order their skins take
    // precedence) with `current` selected. On OK gives the chosen name (a folder's name as its
    // bytes, whether or not they are UTF-8), "" when nothing is selected; nothing when cancelled.
    std::optional<std::string> Choose(const std::vector<std::string>& skinsDirs,
                                      const std::string& current);

protected:
    void showEvent(QShowEvent* event) override;

private:
    friend class TSkinsProbe;

    // Lists "<Default>", "<Doom>" and the folders, and selects SkinName's item (letter case
    // ignored), or none.
    void FormShow();
    // The skin name of the item chosen, as the bytes of its folder's name.
    std::string ChosenSkinName() const;
    std::string ItemSkinName(int index) const;

    QComboBox* cmbSkins = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* Button1 = nullptr;  // Cancel

    // Read when the window is shown: the SKINS folders and the skin to select.
    std::vector<std::string> SkinsDirs;
    std::string SkinName;
};
