// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the field, the counters and the face.
#include <QDateTime>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "widgets/PaintBox.h"
#include "widgets/SpeedButton.h"
#include "window/MainAccessible.h"
#include "window/uMain.h"

void TfrmMain::DrawTile(int c, int r, int tile, bool fromWadSet) {
    const TImageList& list = fromWadSet ? Skin.Wad() : Skin.Mines();
    list.Draw(pbGame->Canvas, 16 * c, 16 * r, tile);
    pbGame->update(pbGame->OnScreen(QRect(16 * c, 16 * r, 16, 16)));
    Access->FieldChanged();
}

// The placement loop runs without returning to the event loop; its sign of activity is painted
// at once, at most once a frame so that the painting does not slow the loop down. The face keeps
// its own size (17 × 18 in the classic set) and may reach into the neighbouring cells; the
// repaint after the placement covers it.
void TfrmMain::DrawFaceOnField(int c, int r, int face) {
    const QImage& image = Skin.Smily().Image(face);
    const QRect area(QPoint(16 * c, 16 * r), image.size());
    {
        QPainter painter(&pbGame->Canvas);
        painter.drawImage(area.topLeft(), image);
    }
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now - LastForcedPaint >= 16) {
        LastForcedPaint = now;
        pbGame->repaint(pbGame->OnScreen(area));
    } else {
        pbGame->update(pbGame->OnScreen(area));
    }
}

// The whole field from the engine's state; the caller asks for the one screen update. The cells'
// tiles are gathered first and written row by row of pixels.
void TfrmMain::pbGamePaint() {
    std::lock_guard guard(pbGame->CanvasLock);
    TImageWriter canvas(pbGame->Canvas);
    const TImageList& mines = Skin.Mines();
    const TImageList& wad = Skin.Wad();
    const int columns = Game->FieldWidth(), rows = Game->FieldHeight();
    const auto isCellSet = [](const TImageList& list) {
        return list.Width() == 16 && list.Height() == 16;
    };
    if (isCellSet(mines) && isCellSet(wad)) {
        ShownTiles.assign(static_cast<std::size_t>(columns) * rows, nullptr);
        Game->ForEachShownTile([&](int c, int r, int tile, bool fromWadSet) {
            const TImageList& list = fromWadSet ? wad : mines;
            ShownTiles[static_cast<std::size_t>(r) * columns + c] =
                list.Valid(tile) ? &list.Image(tile) : nullptr;
        });
        if (canvas.DrawCellRows(ShownTiles, columns, rows)) return;
    }
    Game->ForEachShownTile([&](int c, int r, int tile, bool fromWadSet) {
        canvas.Draw(fromWadSet ? wad : mines, 16 * c, 16 * r, tile);
    });
}

void TfrmMain::RepaintField() {
    pbGamePaint();
    pbGame->update();
    Access->FieldChanged();
}

// Three digits at x = 0, 13 and 26. A negative value shows the minus and its last two digits;
// a value above 999 shows 999, the most the counter can say.
void TfrmMain::DrawCounter(TPaintBox& box, std::int64_t value) {
    std::lock_guard guard(box.CanvasLock);
    const std::int64_t shown = TMainAccessible::CounterShown(value);
    const std::int64_t magnitude = std::abs(shown);
    const int images[3] = {shown < 0 ? 0 : static_cast<int>(11 - magnitude / 100),
                           static_cast<int>(11 - magnitude % 100 / 10),
                           static_cast<int>(11 - magnitude % 10)};
    for (int i = 0; i < 3; ++i) Skin.Numbers().Draw(box.Canvas, 13 * i, 0, images[i]);
}

void TfrmMain::pbMinesPaint() {
    DrawCounter(*pbMines, Game->MinesLeft());
}

void TfrmMain::pbTimePaint() {
    DrawCounter(*pbTime, Game->ElapsedSeconds());
}

void TfrmMain::RepaintMines() {
    pbMinesPaint();
    pbMines->update();
    Access->CounterChanged(*pbMines);
}

void TfrmMain::RepaintTime() {
    pbTimePaint();
    pbTime->update();
    Access->CounterChanged(*pbTime);
}

void TfrmMain::ShowFace(int face) {
    GlyphBitmap = Skin.Smily().Image(face);
    btnStart->SetGlyph(GlyphBitmap);
    Access->FaceShown(face);
}
