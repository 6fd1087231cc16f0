// The text of the about box, assembled at build time from the maker line and the two links.
#pragma once

namespace kelvaro {

// "Kelvaro", an empty line, the maker line, two "http://" links, an empty line and the
// version, joined by single newlines with none at the end.
extern const char kAboutText[];
// The maker line and the version number on their own, for the text in another language.
// The version ("0.9", the project's version) is also the one the application reports.
extern const char kAboutMaker[];
extern const char kAboutVersion[];

} // namespace kelvaro
