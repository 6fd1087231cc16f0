// Looking up the pictures compiled into the executable as Qt resources.
#include "platform/resources.h"

#include <QFile>
#include <QImage>

namespace platform {

QString ResourcePath(std::uint32_t type, std::int32_t id) {
    return QStringLiteral(":/kelvaro/%1/%2").arg(type, 8, 16, QLatin1Char('0')).arg(id);
}

bool HasResource(std::uint32_t type, std::int32_t id) {
    return QFile::exists(ResourcePath(type, id));
}

bool LoadResource(std::uint32_t type, std::int32_t id, std::string* data) {
    QFile f(ResourcePath(type, id));
    if (!f.open(QIODevice::ReadOnly)) return false;
    QByteArray bytes = f.readAll();
    data->assign(bytes.constData(), std::size_t(bytes.size()));
    return true;
}

Bitmap* GetBitmap(std::uint32_t type, std::int32_t id) {
    QImage image;
    if (!image.load(ResourcePath(type, id)) || image.isNull()) return nullptr;
    return new Bitmap(image);
}

} // namespace platform
