// The text of the about box, assembled at build time from the maker line, the licence and the
// two links.
#pragma once

namespace kelvaro {

// "Kelvaro", an empty line, the maker line, the licence with the game's homepage ("MIT licence,
// https://kelvaro.org/"), the second link, an empty line and the version, joined by single
// newlines with none at the end. Each link runs from "http://" or "https://" to the end of its
// line.
extern const char kAboutText[];
// The maker line, the licence's name, the homepage and the version number on their own, for
// the text in another language. The version ("0.9", the project's version) is also the one the
// application reports.
extern const char kAboutMaker[];
extern const char kAboutLicense[];
extern const char kAboutHomepage[];
extern const char kAboutVersion[];

} // namespace kelvaro
