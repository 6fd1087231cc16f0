// The pictures compiled into the executable, looked up by type code and id:
// ('PNG ', 1) the felt, ('PNG ', 2) the tile sheet, ('ICON', 101) the application icon, each
// also drawn with two and three device pixels per pixel.
#pragma once

#include "codes/fourcharcode.h"
#include "platform/bitmap.h"

#include <QString>

#include <cstdint>
#include <string>

namespace platform {

constexpr std::uint32_t B_PNG_TYPE = kelvaro::fourCharCode("PNG ");
constexpr std::uint32_t B_ICON_TYPE = kelvaro::fourCharCode("ICON");
// The densities a picture may be carried at, in device pixels per pixel.
constexpr int kMaxResourceDensity = 3;

// The Qt resource path of a resource: ":/kelvaro/<type as 8 hex digits>/<id>", for example
// ":/kelvaro/504e4720/1", and ":/kelvaro/504e4720/1@2x" for its version at density 2.
// resources/CMakeLists.txt compiles the pictures under these paths.
QString ResourcePath(std::uint32_t type, std::int32_t id, int density = 1);

bool HasResource(std::uint32_t type, std::int32_t id);
// The resource's bytes; false when it is missing.
bool LoadResource(std::uint32_t type, std::int32_t id, std::string* data);
// The resource decoded as an image into a new bitmap (the caller owns it); null when the
// resource is missing or cannot be decoded. Nothing is reported either way.
Bitmap* GetBitmap(std::uint32_t type, std::int32_t id);
// The same for a screen of `pixelRatio` device pixels per pixel: the version whose density is
// the nearest at or above the ratio (the densest there is for a higher ratio, the plain one
// when no denser version is carried), as a bitmap of that pixel ratio. Its bounds are those
// of the plain picture.
Bitmap* GetBitmap(std::uint32_t type, std::int32_t id, float pixelRatio);

} // namespace platform
