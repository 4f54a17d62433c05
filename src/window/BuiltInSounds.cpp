#include "window/BuiltInSounds.h"

#include <QFile>

#include "sound/WaveList.h"

void ReadBuiltInWaves(TWaveList& list) {
    QFile file(QStringLiteral(":/assets/doom.leswaves"));
    if (!file.open(QIODevice::ReadOnly)) return;
    const QByteArray payload = file.readAll();
    list.ReadWaves({reinterpret_cast<const std::uint8_t*>(payload.constData()),
                    static_cast<std::size_t>(payload.size())});
}
