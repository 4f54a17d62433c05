// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ProgramIcon.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>

#include "platform/ModuleIcon.h"
#include "widgets/ImageList.h"

// The program's own icon, compiled in from its XPM file.
namespace art {
#include "kestrove.xpm"
}  // namespace art

namespace {
// Every picture of the reader (an .ico holds one per size) in one icon.
QIcon ReadPictures(QImageReader& reader) {
    QIcon icon;
    for (int i = 0; i < 64; ++i) {
        const QImage picture = reader.read();
        if (!picture.isNull()) icon.addPixmap(QPixmap::fromImage(picture));
        if (!reader.jumpToNextImage()) break;
    }
    return icon;
}

bool StartsLikeModule(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) && file.read(2) == "MZ";
}
}  // namespace

QIcon ProgramIcon() {
    const QIcon own = QGuiApplication::windowIcon();
    if (!own.isNull()) return own;
    static const QIcon drawn(QPixmap::fromImage(BuiltInPicture(art::kestrove)));
    return drawn;
}

QIcon ExtractIcon(const QString& fileName) {
    const QFileInfo info(fileName);
    if (fileName.isEmpty() || !info.isFile() || !info.isReadable()) return {};
    if (StartsLikeModule(fileName)) {
        const auto ico = FirstModuleIconOfFile(QFile::encodeName(fileName).toStdString());
        if (!ico) return {};
        QByteArray bytes(reinterpret_cast<const char*>(ico->data()),
                         static_cast<qsizetype>(ico->size()));
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "ico");
        return ReadPictures(reader);
    }
    const QString suffix = info.suffix().toLower();
    if (suffix == QLatin1String("svg") || suffix == QLatin1String("svgz")) {
        // Scalable: drawn at whatever size the tray or the preview asks for.
        QIcon icon(fileName);
        if (!icon.pixmap(32, 32).isNull()) return icon;
    }
    QImageReader reader(fileName);
    reader.setDecideFormatFromContent(true);
    return ReadPictures(reader);
}
