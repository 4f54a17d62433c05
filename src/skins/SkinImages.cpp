// SPDX-License-Identifier: GPL-3.0-or-later
#include "skins/SkinImages.h"

#include <QImage>
#include <QString>
#include <array>
#include <utility>

#include "widgets/BevelPanel.h"

TStripLoad LoadSkinStrip(const std::string& path, const TSkinStrip& strip, TImageList& skinList) {
    // Decoded by the same code the inspector checks a strip with, so the two never disagree.
    const TStripRead read = ReadSkinStrip(path, strip);
    if (read.Result != TStripLoad::Loaded) return read.Result;
    const QImage source(reinterpret_cast<const uchar*>(read.Image.Pixels.data()), read.Image.Width,
                        read.Image.Height, read.Image.Width * 4, QImage::Format_RGB32);
    // FromColumn copies the tiles out of the borrowed pixels.
    skinList = TImageList::FromColumn(source, strip.TileWidth, strip.TileHeight, strip.TileCount);
    return TStripLoad::Loaded;
}

const QPalette& GamePalette() {
    static const QPalette palette(Classic::BtnFace);
    return palette;
}

QColor SystemColor(int index, const QPalette& palette) {
    using P = QPalette;
    // By index: scroll bar, desktop, active and inactive caption, menu, window, window frame, menu
    // text, window text, caption text, active and inactive border, application workspace,
    // highlight, highlighted text, button face, button shadow, grey text, button text, inactive
    // caption text, button highlight, dark shadow, 3-D light, tooltip text and background, (none),
    // hot light, the two caption gradients, menu highlight, menu bar.
    static const std::array<std::pair<P::ColorGroup, P::ColorRole>, 31> Roles{{
        {P::Active, P::Button},
        {P::Active, P::Dark},
        {P::Active, P::Highlight},
        {P::Inactive, P::Mid},
        {P::Active, P::Button},
        {P::Active, P::Base},
        {P::Active, P::Shadow},
        {P::Active, P::WindowText},
        {P::Active, P::WindowText},
        {P::Active, P::HighlightedText},
        {P::Active, P::Button},
        {P::Active, P::Button},
        {P::Active, P::Mid},
        {P::Active, P::Highlight},
        {P::Active, P::HighlightedText},
        {P::Active, P::Button},
        {P::Active, P::Dark},
        {P::Disabled, P::Text},
        {P::Active, P::ButtonText},
        {P::Inactive, P::Light},
        {P::Active, P::Light},
        {P::Active, P::Shadow},
        {P::Active, P::Midlight},
        {P::Active, P::ToolTipText},
        {P::Active, P::ToolTipBase},
        {P::Active, P::Button},
        {P::Active, P::Link},
        {P::Active, P::Highlight},
        {P::Inactive, P::Mid},
        {P::Active, P::Highlight},
        {P::Active, P::Button},
    }};
    if (index < 0 || index >= static_cast<int>(Roles.size())) index = SystemColorButtonFace;
    return palette.color(Roles[index].first, Roles[index].second);
}

QColor ColorOfValue(std::int32_t value, const QPalette& palette) {
    const TColorValue color = DecodeColorValue(value);
    if (color.System) return SystemColor(color.SystemIndex, palette);
    return QColor(color.R, color.G, color.B);
}
