// The text of the about box, assembled at build time from the maker line and the two links.
#pragma once

namespace kelvaro {

// "Kelvaro", an empty line, the maker line, two "http://" links, an empty line and the
// version, joined by single newlines with none at the end.
extern const char kAboutText[];

// The game's version ("0.9"), the one the about text shows.
extern const char kVersion[];

} // namespace kelvaro
