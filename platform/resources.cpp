// Looking up the pictures compiled into the executable as Qt resources.
#include "platform/resources.h"

#include <QFile>
#include <QImage>

#include <algorithm>
#include <cmath>

namespace platform {

QString ResourcePath(std::uint32_t type, std::int32_t id, int density) {
    QString path = QStringLiteral(":/kelvaro/%1/%2").arg(type, 8, 16, QLatin1Char('0')).arg(id);
    // Density 1 gets no suffix, so the plain picture keeps the bare path that HasResource and
    // LoadResource look up.
    if (density > 1) path += QStringLiteral("@%1x").arg(density);
    return path;
}

bool HasResource(std::uint32_t type, std::int32_t id) {
    return QFile::exists(ResourcePath(type, id));
}

bool LoadResource(std::uint32_t type, std::int32_t id, std::string* data) {
    QFile f(ResourcePath(type, id));
    // Leaving before the assignment keeps *data as it was when the resource cannot be opened.
    if (!f.open(QIODevice::ReadOnly)) return false;
    QByteArray bytes = f.readAll();
    data->assign(bytes.constData(), std::size_t(bytes.size()));
    return true;
}

Bitmap* GetBitmap(std::uint32_t type, std::int32_t id) {
    return GetBitmap(type, id, 1.0f);
}

Bitmap* GetBitmap(std::uint32_t type, std::int32_t id, float pixelRatio) {
    // A ratio a hair above a whole number (1.0000001 from a division) counts as that number.
    const int wanted = std::clamp(int(std::ceil(pixelRatio - 1e-3f)), 1, kMaxResourceDensity);
    // Tries the wanted density first, then denser ones: a ratio of 1.5 starts at 2 and goes on to
    // 3. A picture that exists but cannot be decoded is passed over like a missing one.
    for (int density = wanted; density <= kMaxResourceDensity; ++density) {
        if (!QFile::exists(ResourcePath(type, id, density))) continue;
        QImage image;
        if (!image.load(ResourcePath(type, id, density)) || image.isNull()) continue;
        // The ratio set is the density of the picture found, not the one asked for.
        image.setDevicePixelRatio(density);
        return new Bitmap(image);
    }
    // Reached only when nothing at or above the wanted density loaded; counting down takes the
    // densest remaining picture first.
    for (int density = wanted - 1; density >= 1; --density) {
        QImage image;
        if (!image.load(ResourcePath(type, id, density)) || image.isNull()) continue;
        image.setDevicePixelRatio(density);
        return new Bitmap(image);
    }
    return nullptr;
}

} // namespace platform
