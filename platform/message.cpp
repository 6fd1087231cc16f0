// Message fields and the text form of a message (grammar in settings/FORMAT.md).
#include "platform/message.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>
#include <limits>
#include <unordered_map>

namespace platform {

namespace {

// Stores named lists of typed values and turns them into a line-based text form and back. The
// typed accessors go through add, value and replace, which keep one type per name and check the
// index. Flatten writes a header line, one line per value and an end line. Unflatten and
// UnflattenRecovering both run readText on a temporary message; they differ in whether the first
// fault stops the reading.
constexpr std::string_view kMagic = "kelvaro-message";
constexpr std::string_view kVersion = "1";
constexpr std::string_view kEnd = "end";

// These words are part of the text form: readText compares against the same three, so a new type
// has to be added in both places.
const char* typeName(Message::Type t) {
    switch (t) {
    case Message::Type::Int32:
        return "int32";
    case Message::Type::Float:
        return "float";
    case Message::Type::String:
        return "string";
    }
    return "";
}

// Quote and backslash are left out so that a quoted code needs no escapes and is six characters
// long. Flatten and parseCode share this test, so the writer quotes only what the reader accepts.
bool isCodeChar(unsigned char c) {
    return c >= 0x20 && c <= 0x7E && c != '\'' && c != '\\';
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

constexpr char kHex[] = "0123456789ABCDEF";

// Writes eight digits, leading zeros included (0x1F becomes 0000001F), because parseCode and
// parseFloat expect that fixed length.
void appendHex32(std::string& out, std::uint32_t v) {
    for (int shift = 28; shift >= 0; shift -= 4)
        out += kHex[(v >> shift) & 0xF];
}

// A newline must not come out raw, since readText splits the text into lines before it looks at
// quotes. Bytes from 0x80 up pass unchanged, so UTF-8 text stays as it is.
void appendQuoted(std::string& out, std::string_view s) {
    out += '"';
    for (unsigned char c : s) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            // Two digits are written even for small values, as quoted() reads exactly two: byte 7
            // becomes \x07.
            if (c < 0x20 || c == 0x7F) {
                out += "\\x";
                out += kHex[c >> 4];
                out += kHex[c & 0xF];
            } else {
                out += char(c);
            }
        }
    }
    out += '"';
}

void appendFloat(std::string& out, float f) {
    if (f != f) { // NaN: keep its exact bits
        out += "nan(0x";
        appendHex32(out, std::bit_cast<std::uint32_t>(f));
        out += ')';
        return;
    }
    char buf[64];
    // Infinities come out as inf and -inf, the two words parseFloat takes by name.
    auto res = std::to_chars(buf, buf + sizeof buf, f); // shortest form that reads back exactly
    out.append(buf, res.ptr);
}

// A cursor over one line of the flattened text.
class LineParser {
public:
    // The parser only refers to the line, so the text must outlive it and the pieces that word()
    // and codeWord() return.
    explicit LineParser(std::string_view line) : s_(line) {}

    bool atEnd() const { return pos_ >= s_.size(); }
    // Skips spaces and tabs; true when at least one was skipped.
    bool skipBlanks() {
        std::size_t start = pos_;
        while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t'))
            ++pos_;
        return pos_ > start;
    }
    // A run of characters up to the next blank.
    std::string_view word() {
        std::size_t start = pos_;
        while (pos_ < s_.size() && s_[pos_] != ' ' && s_[pos_] != '\t')
            ++pos_;
        return s_.substr(start, pos_ - start);
    }
    // A message code: a quoted four-character code (which may hold blanks) or a word.
    std::string_view codeWord() {
        // word() would cut a quoted code at a blank inside it, so six characters are taken whole.
        // Whether the last one is a closing quote is left to parseCode.
        if (pos_ < s_.size() && s_[pos_] == '\'' && s_.size() - pos_ >= 6) {
            pos_ += 6;
            return s_.substr(pos_ - 6, 6);
        }
        return word();
    }
    // A double-quoted, escaped string.
    bool quoted(std::string* out) {
        if (pos_ >= s_.size() || s_[pos_] != '"') return false;
        ++pos_;
        // On failure out holds what was read so far and the cursor stays where it stopped, so the
        // caller has to drop the line.
        out->clear();
        while (pos_ < s_.size()) {
            unsigned char c = static_cast<unsigned char>(s_[pos_++]);
            if (c == '"') return true;
            // A raw tab is accepted although appendQuoted escapes it; the other raw control bytes
            // below 0x20 are refused.
            if (c < 0x20 && c != '\t') return false;
            if (c != '\\') {
                *out += char(c);
                continue;
            }
            if (pos_ >= s_.size()) return false;
            char e = s_[pos_++];
            switch (e) {
            case '"':
            case '\\':
                *out += e;
                break;
            case 'n':
                *out += '\n';
                break;
            case 'r':
                *out += '\r';
                break;
            case 't':
                *out += '\t';
                break;
            case 'x': {
                // Both digits must be on the line before they are read; \x4A gives 4 * 16 + 10 =
                // 74.
                if (pos_ + 2 > s_.size()) return false;
                int hi = hexDigit(s_[pos_]), lo = hexDigit(s_[pos_ + 1]);
                if (hi < 0 || lo < 0) return false;
                *out += char(hi * 16 + lo);
                pos_ += 2;
                break;
            }
            default:
                return false;
            }
        }
        return false; // no closing quote
    }

private:
    std::string_view s_;
    std::size_t pos_ = 0;
};

// Takes both forms Flatten writes and sets *code only on success. In the quoted form the first
// character ends up in the highest byte: 'abcd' gives 0x61626364.
bool parseCode(std::string_view w, std::uint32_t* code) {
    if (w.size() == 6 && w.front() == '\'' && w.back() == '\'') {
        std::uint32_t v = 0;
        for (std::size_t i = 1; i < 5; ++i) {
            auto c = static_cast<unsigned char>(w[i]);
            if (!isCodeChar(c)) return false;
            v = (v << 8) | c;
        }
        *code = v;
        return true;
    }
    // The length check asks for exactly eight digits, which just fill v, so no bits are shifted
    // out.
    if (w.size() == 10 && w[0] == '0' && (w[1] == 'x' || w[1] == 'X')) {
        std::uint32_t v = 0;
        for (std::size_t i = 2; i < 10; ++i) {
            int d = hexDigit(w[i]);
            if (d < 0) return false;
            v = (v << 4) | std::uint32_t(d);
        }
        *code = v;
        return true;
    }
    return false;
}

// The whole word must be a number in range: 2147483648 and 12x both fail. *v may be changed even
// then, as 12x leaves 12 in it.
bool parseInt32(std::string_view w, std::int32_t* v) {
    if (w.empty() || w[0] == '+') return false;
    auto res = std::from_chars(w.data(), w.data() + w.size(), *v);
    return res.ec == std::errc() && res.ptr == w.data() + w.size();
}

bool parseFloat(std::string_view w, float* v) {
    // The prefix of 6 characters, 8 hex digits and the closing bracket make 15, the form
    // appendFloat writes.
    if (w.size() == 15 && w.substr(0, 6) == "nan(0x" && w.back() == ')') {
        std::uint32_t bits = 0;
        for (std::size_t i = 6; i < 14; ++i) {
            int d = hexDigit(w[i]);
            if (d < 0) return false;
            bits = (bits << 4) | std::uint32_t(d);
        }
        float f = std::bit_cast<float>(bits);
        // Only a NaN differs from itself. Bits such as 3F800000, which are 1.0, are refused, so
        // ordinary numbers have to be written as decimals.
        if (f == f) return false; // the bits must be a NaN
        *v = f;
        return true;
    }
    if (w == "inf" || w == "-inf") {
        *v = w[0] == '-' ? -std::numeric_limits<float>::infinity()
                         : std::numeric_limits<float>::infinity();
        return true;
    }
    // Otherwise a plain decimal: from_chars alone would also take "nan", "infinity" and the
    // like, which are no part of the format.
    if (w.empty() || w[0] == '+' ||
        w.find_first_not_of("0123456789.eE+-") != std::string_view::npos)
        return false;
    auto res = std::from_chars(w.data(), w.data() + w.size(), *v);
    // A number beyond float's range, such as 1e99, is refused rather than read as an infinity.
    return res.ec == std::errc() && res.ptr == w.data() + w.size();
}

} // namespace

// Stopping at the first match is enough because add and readText do not create a second field of
// the same name. Use the pointer only until a field is added or removed.
const Message::Field* Message::find(std::string_view name) const {
    for (const Field& f : fields_)
        if (f.name == name) return &f;
    return nullptr;
}

Message::Field* Message::find(std::string_view name) {
    for (Field& f : fields_)
        if (f.name == name) return &f;
    return nullptr;
}

// The first value fixes the type of a name; a value of another type is refused and changes
// nothing. New fields go at the end, and this order is the one Flatten writes and operator==
// compares.
bool Message::add(std::string_view name, Type type, Value value) {
    if (Field* f = find(name)) {
        if (f->type != type) return false;
        f->values.push_back(std::move(value));
        return true;
    }
    fields_.push_back(Field{std::string(name), type, {}});
    fields_.back().values.push_back(std::move(value));
    return true;
}

// Null stands alike for a missing name, another type and an index out of range, so callers cannot
// tell these apart.
const Message::Value* Message::value(std::string_view name, Type type, int index) const {
    const Field* f = find(name);
    if (!f || f->type != type || index < 0 || std::size_t(index) >= f->values.size())
        return nullptr;
    return &f->values[std::size_t(index)];
}

// Overwrites existing values only. It neither creates a field nor extends one, so index 2 of a
// field with two values fails.
bool Message::replace(std::string_view name, Type type, int index, Value value) {
    Field* f = find(name);
    if (!f || f->type != type || index < 0 || std::size_t(index) >= f->values.size()) return false;
    f->values[std::size_t(index)] = std::move(value);
    return true;
}

bool Message::AddInt32(std::string_view name, std::int32_t v) {
    return add(name, Type::Int32, v);
}
bool Message::AddFloat(std::string_view name, float v) {
    return add(name, Type::Float, v);
}
// The text is copied into a string of its own, so the caller's buffer need not outlive the call.
bool Message::AddString(std::string_view name, std::string_view v) {
    return add(name, Type::String, std::string(v));
}

// The Find methods without an index read the first value. All of them leave *v alone when they
// return false, so a caller can put a default there beforehand.
bool Message::FindInt32(std::string_view name, std::int32_t* v) const {
    return FindInt32(name, 0, v);
}
bool Message::FindInt32(std::string_view name, int index, std::int32_t* v) const {
    const Value* p = value(name, Type::Int32, index);
    if (!p) return false;
    *v = std::get<std::int32_t>(*p);
    return true;
}
bool Message::FindFloat(std::string_view name, float* v) const {
    return FindFloat(name, 0, v);
}
bool Message::FindFloat(std::string_view name, int index, float* v) const {
    const Value* p = value(name, Type::Float, index);
    if (!p) return false;
    *v = std::get<float>(*p);
    return true;
}
bool Message::FindString(std::string_view name, std::string* v) const {
    return FindString(name, 0, v);
}
bool Message::FindString(std::string_view name, int index, std::string* v) const {
    const Value* p = value(name, Type::String, index);
    if (!p) return false;
    *v = std::get<std::string>(*p);
    return true;
}

// The Replace methods without an index change the first value; further values of the name stay.
bool Message::ReplaceInt32(std::string_view name, std::int32_t v) {
    return replace(name, Type::Int32, 0, v);
}
bool Message::ReplaceInt32(std::string_view name, int index, std::int32_t v) {
    return replace(name, Type::Int32, index, v);
}
bool Message::ReplaceFloat(std::string_view name, float v) {
    return replace(name, Type::Float, 0, v);
}
bool Message::ReplaceFloat(std::string_view name, int index, float v) {
    return replace(name, Type::Float, index, v);
}
bool Message::ReplaceString(std::string_view name, std::string_view v) {
    return replace(name, Type::String, 0, std::string(v));
}
bool Message::ReplaceString(std::string_view name, int index, std::string_view v) {
    return replace(name, Type::String, index, std::string(v));
}

bool Message::HasInt32(std::string_view name, int index) const {
    return value(name, Type::Int32, index) != nullptr;
}
bool Message::HasString(std::string_view name, int index) const {
    return value(name, Type::String, index) != nullptr;
}

// Either pointer may be null when the caller wants only the other answer, or just whether the name
// exists.
bool Message::GetInfo(std::string_view name, Type* type, int* count) const {
    const Field* f = find(name);
    if (!f) return false;
    if (type) *type = f->type;
    if (count) *count = int(f->values.size());
    return true;
}

// Drops the name with all its values, after which it can be added again with another type. The
// other fields keep their order.
bool Message::RemoveName(std::string_view name) {
    auto it = std::find_if(fields_.begin(), fields_.end(),
                           [&](const Field& f) { return f.name == name; });
    if (it == fields_.end()) return false;
    fields_.erase(it);
    return true;
}

std::vector<std::string> Message::Names() const {
    std::vector<std::string> names;
    for (const Field& f : fields_)
        names.push_back(f.name);
    return names;
}

// Builds the text in a local string and moves it out last, so *out is untouched on failure.
bool Message::Flatten(std::string* out) const {
    // What Unflatten would refuse is not written, so every written message reads back.
    std::size_t values = 0, content = 0;
    // A name counts once per value, because it is written on each value's line: a name of 4 bytes
    // with three Int32 values adds 12 to content.
    for (const Field& f : fields_) {
        values += f.values.size();
        for (const Value& v : f.values) {
            content += f.name.size();
            if (const auto* text = std::get_if<std::string>(&v)) content += text->size();
        }
    }
    if (values > kMaxValues || content > kMaxContentSize) return false;

    std::string s;
    s += kMagic;
    s += ' ';
    s += kVersion;
    s += ' ';
    bool printable = true;
    // All four bytes must be printable for the quoted form. A code of 1 has zero bytes and is
    // written as 0x00000001.
    for (int shift = 24; shift >= 0; shift -= 8)
        printable = printable && isCodeChar((what >> shift) & 0xFF);
    if (printable) {
        s += '\'';
        for (int shift = 24; shift >= 0; shift -= 8)
            s += char((what >> shift) & 0xFF);
        s += '\'';
    } else {
        s += "0x";
        appendHex32(s, what);
    }
    s += '\n';
    for (const Field& f : fields_) {
        // Several values of a field become several lines with the same name, which readText
        // gathers again in this order.
        for (const Value& v : f.values) {
            s += typeName(f.type);
            s += ' ';
            appendQuoted(s, f.name);
            s += ' ';
            if (const auto* i = std::get_if<std::int32_t>(&v)) {
                s += std::to_string(*i);
            } else if (const auto* fl = std::get_if<float>(&v)) {
                appendFloat(s, *fl);
            } else {
                appendQuoted(s, std::get<std::string>(v));
            }
            s += '\n';
        }
    }
    s += kEnd;
    s += '\n';
    if (s.size() > kMaxFlattenedSize) return false; // cannot happen within the limits above
    *out = std::move(s);
    return true;
}

// All or nothing: the text is read into result, and this message changes only when there was no
// fault at all.
bool Message::Unflatten(const char* data, std::size_t size) {
    Message result(what);
    if (result.readText(std::string_view(data, size), true) != 0) return false;
    *this = std::move(result);
    return true;
}

// Keeps what could be read and returns the number of faults. The old fields are replaced in any
// case, while the present code, handed to result, survives an unreadable header.
std::size_t Message::UnflattenRecovering(const char* data, std::size_t size) {
    Message result(what);
    const std::size_t faults = result.readText(std::string_view(data, size), false);
    *this = std::move(result);
    return faults;
}

// Reads into a message the callers have just made and returns the number of faults. With
// stopAtFault the count only tells zero from nonzero. Reading ends at the end line, and whatever
// follows it is ignored.
std::size_t Message::readText(std::string_view all, bool stopAtFault) {
    // Text past the limit is ignored rather than refused outright; when no end line is found
    // before the cut, that counts as a fault as usual.
    if (all.size() > kMaxFlattenedSize) all = all.substr(0, kMaxFlattenedSize);

    // Saves searching all fields for each line. The positions stay right because fields_ is only
    // appended to here.
    std::unordered_map<std::string, std::size_t> index; // name -> position in fields_
    std::size_t values = 0, content = 0, faults = 0;
    std::size_t pos = 0;
    bool header = true;
    bool headerLine = false; // the line being read stands where the header should be
    while (pos < all.size()) {
        std::size_t nl = all.find('\n', pos);
        // Only the end line may lack its newline (a file that ends right after "end"); any
        // other line without one was cut short.
        std::string_view line = all.substr(pos, nl == std::string_view::npos ? all.npos : nl - pos);
        pos = nl == std::string_view::npos ? all.size() : nl + 1;
        const bool complete = nl != std::string_view::npos;
        // Lets text with CRLF line ends read the same as text with plain newlines.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

        headerLine = header;
        if (header) {
            header = false;
            LineParser p(line);
            p.skipBlanks();
            std::uint32_t code = 0;
            // The order of these calls matters: each one moves the cursor, and the chain stops at
            // the first part that does not fit.
            if (complete && p.word() == kMagic && p.skipBlanks() && p.word() == kVersion &&
                p.skipBlanks() && parseCode(p.codeWord(), &code)) {
                p.skipBlanks();
                // The code is taken only when nothing follows it, so a header with extra text
                // leaves what unchanged.
                if (p.atEnd()) {
                    what = code;
                    continue;
                }
            }
            // No readable header: the code stays, and the line may still be a value line.
            ++faults;
            if (stopAtFault) return faults;
        }

        // A fresh parser starts at the beginning of the line again, since a failed header attempt
        // has moved its own cursor.
        LineParser p(line);
        p.skipBlanks();
        // A blank or comment line in the header's place has already been counted as a fault above.
        if (p.atEnd()) continue; // blank line
        std::string_view first = p.word();
        // The word has at least one character here, since blanks were skipped and the line is not
        // at its end, so front() is allowed.
        if (first.front() == '#') continue; // comment line
        // The word end with other text after it does not end the reading; it falls through and is
        // refused as an unknown type.
        if (first == kEnd) {
            p.skipBlanks();
            if (p.atEnd()) return faults;
        }

        // A value line; any fault skips the whole line.
        bool ok = complete;
        Type type = Type::Int32;
        if (first == "int32")
            type = Type::Int32;
        else if (first == "float")
            type = Type::Float;
        else if (first == "string")
            type = Type::String;
        else
            ok = false;
        std::string name;
        Value v;
        // At least one blank must stand on each side of the quoted name. Once ok is false, the
        // rest of the chain is not run.
        ok = ok && p.skipBlanks() && p.quoted(&name) && p.skipBlanks();
        if (ok && type == Type::String) {
            std::string s;
            ok = p.quoted(&s);
            v = std::move(s);
        } else if (ok) {
            std::string_view w = p.word();
            if (type == Type::Int32) {
                std::int32_t i = 0;
                ok = parseInt32(w, &i);
                v = i;
            } else {
                float f = 0;
                ok = parseFloat(w, &f);
                v = f;
            }
        }
        // Only blanks may follow the value; a second number on the line makes the whole line a
        // fault.
        if (ok) {
            p.skipBlanks();
            ok = p.atEnd();
        }
        const auto* text = std::get_if<std::string>(&v);
        const std::size_t size = name.size() + (text ? text->size() : 0);
        // Checked before anything is stored, so a partly recovered message keeps within the limits
        // too. The sum is the one Flatten makes, with the name counted for each value.
        ok = ok && values < kMaxValues && content + size <= kMaxContentSize;
        auto it = ok ? index.find(name) : index.end();
        ok = ok && (it == index.end() || fields_[it->second].type == type); // one name, one type
        if (!ok) {
            if (!headerLine) ++faults; // a damaged header is counted once
            if (stopAtFault) return faults;
            continue;
        }
        ++values;
        content += size;
        if (it == index.end()) {
            // The size before push_back is the index the new field will get. The map copies the
            // name here, before the next line moves it away.
            index.emplace(name, fields_.size());
            fields_.push_back(Field{std::move(name), type, {}});
            fields_.back().values.push_back(std::move(v));
        } else {
            fields_[it->second].values.push_back(std::move(v));
        }
    }
    // Empty input therefore gives 2: one fault for the header and one for the end line.
    if (header) ++faults; // no data at all, so no header
    return faults + 1;    // no end line
}

// Order counts: the same fields added in another order make an unequal message.
bool Message::operator==(const Message& other) const {
    if (what != other.what || fields_.size() != other.fields_.size()) return false;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const Field& a = fields_[i];
        const Field& b = other.fields_[i];
        // Types and counts must agree before the loop below, which indexes b by a's count and
        // takes floats from both sides by a's type.
        if (a.name != b.name || a.type != b.type || a.values.size() != b.values.size())
            return false;
        for (std::size_t j = 0; j < a.values.size(); ++j) {
            const Value& x = a.values[j];
            const Value& y = b.values[j];
            if (a.type == Type::Float) {
                // Floats compare by their bits, so NaNs and the sign of zero count.
                if (std::bit_cast<std::uint32_t>(std::get<float>(x)) !=
                    std::bit_cast<std::uint32_t>(std::get<float>(y)))
                    return false;
            } else if (x != y) {
                return false;
            }
        }
    }
    return true;
}

} // namespace platform
