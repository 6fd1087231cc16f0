// A message: a 32-bit code and named, typed fields (int32, float, string), each name holding
// a list of values of one type, index 0 first. Flatten and Unflatten convert it to and from
// the text format described in settings/FORMAT.md.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

class Message {
public:
    enum class Type { Int32, Float, String };

    // The most a message may hold, for Flatten and Unflatten alike, so that whatever one
    // accepts the other does too: values over all names, and content bytes (the name and, for
    // a string, the text of every value; a name counts once for each of its values).
    static constexpr std::size_t kMaxValues = 65536;
    static constexpr std::size_t kMaxContentSize = 4 * 1024 * 1024;
    // The longest text Flatten can make of a message within those limits: the header, the end
    // line, and per value at most 25 bytes of its own beside its content, which escaping can
    // make four times larger. Unflatten looks at no more than this many bytes.
    static constexpr std::size_t kMaxFlattenedSize = 29 + 4 + 25 * kMaxValues + 4 * kMaxContentSize;

    Message() = default;
    explicit Message(std::uint32_t code) : what(code) {}
    virtual ~Message() = default;
    Message(const Message&) = default;
    Message& operator=(const Message&) = default;
    Message(Message&&) = default;
    Message& operator=(Message&&) = default;

    // The message's code. Four-character codes are the big-endian integers of their characters.
    std::uint32_t what = 0;
    std::uint32_t What() const { return what; }

    // Appends a value to the name's list. Fails (false, nothing changes) when the name already
    // holds values of another type.
    bool AddInt32(std::string_view name, std::int32_t value);
    bool AddFloat(std::string_view name, float value);
    bool AddString(std::string_view name, std::string_view value);

    // Reads the value at index of the name. Fails (false, *value untouched) when the name is
    // missing, holds another type, or has no value at that index.
    bool FindInt32(std::string_view name, std::int32_t* value) const;
    bool FindInt32(std::string_view name, int index, std::int32_t* value) const;
    bool FindFloat(std::string_view name, float* value) const;
    bool FindFloat(std::string_view name, int index, float* value) const;
    bool FindString(std::string_view name, std::string* value) const;
    bool FindString(std::string_view name, int index, std::string* value) const;

    // Replaces the value at index of the name; fails when there is no such value of this type.
    bool ReplaceInt32(std::string_view name, std::int32_t value);
    bool ReplaceInt32(std::string_view name, int index, std::int32_t value);
    bool ReplaceFloat(std::string_view name, float value);
    bool ReplaceFloat(std::string_view name, int index, float value);
    bool ReplaceString(std::string_view name, std::string_view value);
    bool ReplaceString(std::string_view name, int index, std::string_view value);

    // True when the name holds a value of this type at index.
    bool HasInt32(std::string_view name, int index = 0) const;
    bool HasString(std::string_view name, int index = 0) const;

    // Type and number of values of a name; false when the name is missing.
    bool GetInfo(std::string_view name, Type* type, int* count) const;
    // Removes the name with all its values; false when it was missing.
    bool RemoveName(std::string_view name);
    // Number of names, and the names in the order they were first added.
    int CountNames() const { return int(fields_.size()); }
    std::vector<std::string> Names() const;
    bool IsEmpty() const { return fields_.empty(); }

    // The message in the text format of settings/FORMAT.md. Fails (false, *out untouched) only
    // when the message holds more than kMaxValues values or kMaxContentSize content bytes, so
    // that whatever it writes Unflatten reads back.
    bool Flatten(std::string* out) const;
    // Reads one message from the start of data and replaces this message's code and fields
    // with it; whatever follows the message's end line is ignored. On any error (bad syntax,
    // truncation, limits exceeded) it returns false and leaves this message as it was.
    bool Unflatten(const char* data, std::size_t size);
    bool Unflatten(std::string_view data) { return Unflatten(data.data(), data.size()); }
    // Reads what can be read of one message, line by line: a line that cannot be read is
    // skipped; a missing or damaged header leaves the code as it was; without an end line the
    // message ends with the data; of a name seen with two types the first type is kept, and
    // values past the limits are skipped. Replaces the fields (and, from a readable header, the
    // code) with what was read and returns the number of lines skipped, a missing header or end
    // line counting as one. What Unflatten reads, this reads alike, returning 0.
    std::size_t UnflattenRecovering(const char* data, std::size_t size);
    std::size_t UnflattenRecovering(std::string_view data) {
        return UnflattenRecovering(data.data(), data.size());
    }

    bool operator==(const Message& other) const;

private:
    using Value = std::variant<std::int32_t, float, std::string>;
    struct Field {
        std::string name;
        Type type;
        std::vector<Value> values;
    };

    const Field* find(std::string_view name) const;
    Field* find(std::string_view name);
    bool add(std::string_view name, Type type, Value value);
    const Value* value(std::string_view name, Type type, int index) const;
    bool replace(std::string_view name, Type type, int index, Value value);
    // Reads data into this message (see UnflattenRecovering); with stopAtFault it gives up at
    // the first fault. Returns the number of faults met.
    std::size_t readText(std::string_view data, bool stopAtFault);

    // Fields in the order their names were first added; Flatten writes them in this order.
    std::vector<Field> fields_;
};

} // namespace platform
