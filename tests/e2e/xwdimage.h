// decodeXwd: turns the output of `xwd` (an X window dump) into a QImage.
#pragma once

#include <QImage>

#include <string>

// Decodes a true- or direct-colour ZPixmap dump of 24 or 32 bits per pixel, the form an X server
// with a 24-bit screen writes. Anything else, or a short or damaged dump, gives a null image.
QImage decodeXwd(const std::string& dump);
