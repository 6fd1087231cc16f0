// Messages: typed fields, value lists, and the text form's exact round trip.
#include "platform/message.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

using platform::Message;

namespace {

// Uses EXPECT because gtest's ASSERT macros need a function returning void. After a failure the
// caller still gets a message to compare, so the test reports both problems.
Message roundTrip(const Message& m) {
    std::string text;
    EXPECT_TRUE(m.Flatten(&text));
    Message back;
    EXPECT_TRUE(back.Unflatten(text)) << text;
    return back;
}

} // namespace

// The first value added fixes a name's type. Later calls with another type fail and change
// nothing, until RemoveName forgets the name.
TEST(Message, FieldsHoldOneTypeAndAListOfValues) {
    Message m(0x70726566);
    EXPECT_TRUE(m.AddInt32("Size", 301));
    EXPECT_TRUE(m.AddInt32("Size", 302));
    EXPECT_FALSE(m.AddString("Size", "x")); // another type under the same name
    EXPECT_FALSE(m.AddFloat("Size", 1.0f));

    std::int32_t v = -1;
    EXPECT_TRUE(m.FindInt32("Size", &v));
    EXPECT_EQ(v, 301);
    EXPECT_TRUE(m.FindInt32("Size", 1, &v));
    EXPECT_EQ(v, 302);
    // A value no field holds, so a failed find that wrote to its output would show up.
    v = -7;
    EXPECT_FALSE(m.FindInt32("Size", 2, &v));
    EXPECT_FALSE(m.FindInt32("Size", -1, &v));
    EXPECT_FALSE(m.FindInt32("Speed", &v));
    EXPECT_EQ(v, -7); // a failed find leaves the output alone

    float f = 0;
    std::string s = "keep";
    EXPECT_FALSE(m.FindFloat("Size", &f));
    EXPECT_FALSE(m.FindString("Size", &s));
    EXPECT_EQ(s, "keep");
    EXPECT_TRUE(m.HasInt32("Size", 1));
    EXPECT_FALSE(m.HasInt32("Size", 2));
    EXPECT_FALSE(m.HasString("Size"));

    // Replace changes an existing value only: an index past the list, another type or an unknown
    // name fails instead of adding one.
    EXPECT_TRUE(m.ReplaceInt32("Size", 1, 304));
    EXPECT_FALSE(m.ReplaceInt32("Size", 5, 1));
    EXPECT_FALSE(m.ReplaceString("Size", "x"));
    EXPECT_FALSE(m.ReplaceInt32("Missing", 1));
    EXPECT_TRUE(m.FindInt32("Size", 1, &v));
    EXPECT_EQ(v, 304);

    Message::Type type;
    int count = 0;
    EXPECT_TRUE(m.GetInfo("Size", &type, &count));
    EXPECT_EQ(type, Message::Type::Int32);
    EXPECT_EQ(count, 2);
    // Removes both values and the type with them, so the same name can then take a string.
    EXPECT_TRUE(m.RemoveName("Size"));
    EXPECT_FALSE(m.HasInt32("Size"));
    EXPECT_TRUE(m.AddString("Size", "now a string"));
}

TEST(Message, EveryStringIntAndFloatRoundTripsExactly) {
    // Each string strains the text form in its own way. The nul entry passes its length, 10,
    // because a plain literal would stop at the zero byte. The split literal keeps the letter e
    // out of the hex escape before it. The last entry would end the message early if its line
    // break were written raw.
    const std::string strings[] = {
        "",
        "plain",
        "quote \" and backslash \\ and \\\" together",
        "line\nbreaks\r\nand\ttabs",
        std::string("nul\0inside", 10),
        "\x01\x02\x1f\x7f control bytes",
        "Gr\xc3\xbc\xc3\x9f"
        "e, \xe6\x97\xa5\xe6\x9c\xac, \xf0\x9f\x80\x84",
        "\xff\xfe not UTF-8",
        "\"",
        "end",
        "end\nkelvaro-message 1 'pref'",
    };
    // Includes both ends of the 32-bit range; the minimum has no positive counterpart, so reading
    // the digits first and negating afterwards would overflow.
    const std::int32_t ints[] = {0,
                                 1,
                                 -1,
                                 301,
                                 std::numeric_limits<std::int32_t>::max(),
                                 std::numeric_limits<std::int32_t>::min()};
    const float floats[] = {0.0f,
                            -0.0f,
                            0.1f,
                            -3.4028235e38f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            std::bit_cast<float>(0x7FC00000u),
                            std::bit_cast<float>(0xFFA12345u)}; // a signalling NaN with payload

    Message m(0x70726566);
    for (const auto& s : strings) {
        // Even the empty string serves as a name. None of the strings equals "list", "ints" or
        // "floats", so the fields cannot collide.
        m.AddString(s, s); // the same text as name and value
        m.AddString("list", s);
    }
    for (auto i : ints)
        m.AddInt32("ints", i);
    for (auto f : floats)
        m.AddFloat("floats", f);

    Message back = roundTrip(m);
    // The message holds NaNs, which differ from themselves under the float ==, so this passes only
    // if messages compare floats in some other way.
    EXPECT_TRUE(back == m);
    for (std::size_t i = 0; i < std::size(strings); ++i) {
        std::string s;
        ASSERT_TRUE(back.FindString(strings[i], &s));
        EXPECT_EQ(s, strings[i]);
        ASSERT_TRUE(back.FindString("list", int(i), &s));
        EXPECT_EQ(s, strings[i]);
    }
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        float f;
        ASSERT_TRUE(back.FindFloat("floats", int(i), &f));
        // Compares bits because -0.0f == 0.0f would hide a lost sign, and a NaN would never
        // compare equal.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(f), std::bit_cast<std::uint32_t>(floats[i]));
    }
}

TEST(Message, CodeRoundTripsAsCharactersOrHex) {
    // Mixes printable codes with ones holding zero bytes, 0xFF bytes or the quote character that
    // delimits the character form. Only the value read back is checked here, not which form was
    // written.
    for (std::uint32_t code : {0x70726566u, 0x504E4720u /* 'PNG ' */, 0u, 0x5F515251u,
                               0x27272727u /* quotes */, 0xFFFFFFFFu, 205u}) {
        Message m(code);
        EXPECT_EQ(roundTrip(m).what, code);
    }
    std::string text;
    ASSERT_TRUE(Message(0x70726566).Flatten(&text));
    // The characters run from the highest byte down: 0x70, 0x72, 0x65, 0x66 give p, r, e, f.
    EXPECT_EQ(text, "kelvaro-message 1 'pref'\nend\n");
}

// Names keep the order in which they were first added, and values are grouped under their name: -2
// is added last but is written right after 301. Quotes and line breaks are escaped, so each value
// stays on one line.
TEST(Message, FlattenWritesOneLinePerValueInAddingOrder) {
    Message m(0x70726566);
    m.AddInt32("Size", 301);
    m.AddString("N0", "Ann \"A\"\n");
    m.AddFloat("F", 1.5f);
    m.AddInt32("Size", -2);
    std::string text;
    ASSERT_TRUE(m.Flatten(&text));
    EXPECT_EQ(text, "kelvaro-message 1 'pref'\n"
                    "int32 \"Size\" 301\n"
                    "int32 \"Size\" -2\n"
                    "string \"N0\" \"Ann \\\"A\\\"\\n\"\n"
                    "float \"F\" 1.5\n"
                    "end\n");
}

TEST(Message, UnflattenReadsOneMessageAndIgnoresWhatFollows) {
    Message m;
    // Leading blanks, tabs, extra spaces and a carriage return before the line break are all
    // accepted around the fields.
    std::string text = "kelvaro-message 1 'pref'\n"
                       "# a comment, and a blank line\n"
                       "\n"
                       "  int32\t\"Size\"   303  \r\n"
                       "end\n"
                       "int32 \"Level\" 313\n"
                       "\x00\xff garbage";
    ASSERT_TRUE(m.Unflatten(text));
    EXPECT_EQ(m.what, 0x70726566u);
    std::int32_t v = 0;
    EXPECT_TRUE(m.FindInt32("Size", &v));
    EXPECT_EQ(v, 303);
    // The "Level" line is well formed but stands after the end line, so it must not become a
    // field.
    EXPECT_FALSE(m.HasInt32("Level"));
    EXPECT_EQ(m.CountNames(), 1);

    // The end line may be the last bytes of the data.
    EXPECT_TRUE(m.Unflatten(std::string_view("kelvaro-message 1 0x00000001\nend")));
    // The hex form takes eight digits, and this second read replaces the code left by the first.
    EXPECT_EQ(m.what, 1u);
}

TEST(Message, FloatsReadInEveryDocumentedSpelling) {
    const struct {
        const char* text;
        float value;
    } cases[] = {
        {"0.5", 0.5f},
        {".5", 0.5f},
        {"5.", 5.0f},
        {"-.25", -0.25f},
        {"1E3", 1000.0f},
        {"1e+3", 1000.0f},
        {"2.5e-1", 0.25f},
        {"0.50", 0.5f},
        {"1e-45", std::numeric_limits<float>::denorm_min()},
        {"-0", -0.0f},
        {"inf", std::numeric_limits<float>::infinity()},
        {"-inf", -std::numeric_limits<float>::infinity()},
    };
    // A fresh message for each spelling, so a value from an earlier case cannot make a later one
    // pass.
    for (const auto& c : cases) {
        Message m;
        ASSERT_TRUE(
            m.Unflatten("kelvaro-message 1 'pref'\nfloat \"a\" " + std::string(c.text) + "\nend\n"))
            << c.text;
        float f = 0;
        ASSERT_TRUE(m.FindFloat("a", &f));
        // Compared as bits so that "-0" has to keep its sign. "1e-45" is not itself a float; the
        // nearest one is the smallest denormal, about 1.4e-45.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(f), std::bit_cast<std::uint32_t>(c.value)) << c.text;
    }
}

TEST(Message, FailedUnflattenLeavesTheMessageAsItWas) {
    // Apart from the empty text, each entry is close to a valid message. 2147483648 is one above
    // the int32 maximum, and 1e-46 is less than half the smallest denormal, so it would round to
    // zero.
    const char* bad[] = {
        "",
        "kelvaro-message 1 'pref'\n",                              // no end line
        "kelvaro-message 1 'pref'\nint32 \"a\" 1\n",               // truncated
        "kelvaro-message 2 'pref'\nend\n",                         // unknown version
        "kelvaro-messages 1 'pref'\nend\n",                        // wrong name
        "kelvaro-message 1 'pre'\nend\n",                          // short code
        "kelvaro-message 1 0x7072656\nend\n",                      // short hex code
        "kelvaro-message 1 'pref' x\nend\n",                       // trailing word
        "kelvaro-message 1 'pref'\nint32 \"a\" 2147483648\nend\n", // out of range
        "kelvaro-message 1 'pref'\nint32 \"a\" +1\nend\n",
        "kelvaro-message 1 'pref'\nint32 \"a\" 1x\nend\n",
        "kelvaro-message 1 'pref'\nint32 \"a\"\nend\n",                 // no value
        "kelvaro-message 1 'pref'\nint32 a 1\nend\n",                   // unquoted name
        "kelvaro-message 1 'pref'\nfloat \"a\" 1e99\nend\n",            // beyond float
        "kelvaro-message 1 'pref'\nfloat \"a\" nan(0x00000001)\nend\n", // bits not a NaN
        // Spellings of special values other than the format's own.
        "kelvaro-message 1 'pref'\nfloat \"a\" nan\nend\n",
        "kelvaro-message 1 'pref'\nfloat \"a\" -nan\nend\n",
        "kelvaro-message 1 'pref'\nfloat \"a\" Infinity\nend\n",
        "kelvaro-message 1 'pref'\nfloat \"a\" INF\nend\n",
        "kelvaro-message 1 'pref'\nfloat \"a\" 0x1p3\nend\n",
        "kelvaro-message 1 'pref'\nfloat \"a\" 1e-46\nend\n", // would read as zero
        "kelvaro-message 1 'pref'\nfloat \"a\" 1e\nend\n",
        "kelvaro-message 1 'pref'\nstring \"a\" \"open\nend\n", // unclosed string
        "kelvaro-message 1 'pref'\nstring \"a\" \"bad \\q escape\"\nend\n",
        "kelvaro-message 1 'pref'\nstring \"a\" \"\\x4\"\nend\n",
        "kelvaro-message 1 'pref'\nstring \"a\" \"x\" \"y\"\nend\n",
        "kelvaro-message 1 'pref'\nint32 \"a\" 1\nstring \"a\" \"x\"\nend\n", // two types
        "kelvaro-message 1 'pref'\nbool \"a\" 1\nend\n",                      // unknown type
        "kelvaro-message 1 'pref'\nend x\n",
    };
    for (const char* text : bad) {
        // Every case starts from the same known content, so whatever a failed read leaves behind
        // can be seen.
        Message m(42);
        m.AddInt32("kept", 7);
        EXPECT_FALSE(m.Unflatten(std::string_view(text))) << text;
        EXPECT_EQ(m.what, 42u) << text;
        std::int32_t v = 0;
        EXPECT_TRUE(m.FindInt32("kept", &v)) << text;
        // Catches values taken from lines before the bad one. In the two-types text the int32 line
        // is valid, yet "a" must not appear in the message.
        EXPECT_EQ(m.CountNames(), 1) << text;
    }
}

TEST(Message, SizeLimitsHoldBothWays) {
    Message big(1);
    // The value alone fills the whole size limit, so the header, name and quotes push the text
    // past it.
    big.AddString("s", std::string(Message::kMaxFlattenedSize, 'a'));
    std::string text = "untouched";
    EXPECT_FALSE(big.Flatten(&text)); // would be unreadable, so it is not written
    EXPECT_EQ(text, "untouched");

    // As many values as a reader takes round-trip; one more is neither read nor written.
    Message most(1);
    // The values are spread over two names, so the limit has to count them across the whole
    // message and not per name.
    for (std::size_t i = 0; i < Message::kMaxValues; ++i)
        most.AddInt32(i % 2 ? "a" : "b", std::int32_t(i));
    EXPECT_TRUE(roundTrip(most) == most);
    most.AddInt32("c", 1);
    // The new name "c" holds one value, but it is the message's kMaxValues + 1st.
    EXPECT_FALSE(most.Flatten(&text));
    EXPECT_EQ(text, "untouched");

    std::string many = "kelvaro-message 1 'pref'\n";
    // The <= writes one line more than the limit allows.
    for (std::size_t i = 0; i <= Message::kMaxValues; ++i)
        many += "int32 \"a\" 1\n";
    many += "end\n";
    Message m;
    EXPECT_FALSE(m.Unflatten(many));

    // A message longer than the limit: the end line lies past it.
    std::string longText = "kelvaro-message 1 'pref'\nstring \"s\" \"" +
                           std::string(Message::kMaxFlattenedSize, 'b') + "\"\nend\n";
    EXPECT_FALSE(m.Unflatten(longText));
}

// The recovering read skips exactly the lines it cannot read and keeps every other value; the
// table gives each text's recovered message (flattened) and the number of lines skipped.
TEST(Message, RecoveringReadKeepsEveryReadableLine) {
    // The recovered text leaves out the leading "kelvaro-message 1 " and the end line, which the
    // loop below adds before comparing.
    struct Case {
        const char* text;
        const char* recovered;
        std::size_t skipped;
    };
    // A missing header and a missing end line each count as one skip, so the empty text gives 2. A
    // last line without a line break is dropped too: with the missing end that also makes 2. "end
    // x" is skipped without ending the message. When the header cannot be read, the message keeps
    // the code it had.
    const Case cases[] = {
        {"kelvaro-message 1 'abcd'\nint32 \"a\" 1\nend\n", "'abcd'\nint32 \"a\" 1\n", 0},
        {"\xEF\xBB\xBFkelvaro-message 1 'abcd'\nint32 \"a\" 1\nend\n", "'pref'\nint32 \"a\" 1\n",
         1},
        {"int32 \"a\" 1\nend\n", "'pref'\nint32 \"a\" 1\n", 1}, // no header: the line still counts
        {"kelvaro-message 1 'pref'\nint32 \"a\" 1,000\nint32 \"b\" 2\nend\n",
         "'pref'\nint32 \"b\" 2\n", 1},
        {"kelvaro-message 1 'pref'\nstring \"N\" \"say \"hi\"\"\nint32 \"b\" 2\nend\n",
         "'pref'\nint32 \"b\" 2\n", 1},
        {"kelvaro-message 1 'pref'\nint32 \"a\" 1\nstring \"a\" \"x\"\nint32 \"a\" 3\nend\n",
         "'pref'\nint32 \"a\" 1\nint32 \"a\" 3\n", 1},
        {"kelvaro-message 1 'pref'\nint32 \"a\" 1\n", "'pref'\nint32 \"a\" 1\n", 1}, // no end
        {"kelvaro-message 1 'pref'\nint32 \"a\" 1\nint32 \"b\" 2", "'pref'\nint32 \"a\" 1\n", 2},
        {"kelvaro-message 1 'pref'\nend x\nint32 \"a\" 1\nend\nint32 \"b\" 2\n",
         "'pref'\nint32 \"a\" 1\n", 1},
        {"", "'pref'\n", 2},
    };
    for (const Case& c : cases) {
        Message m(0x70726566);
        // Appears in none of the expected texts, so it shows that a recovering read replaces the
        // old fields instead of adding to them.
        m.AddInt32("old", 1);
        EXPECT_EQ(m.UnflattenRecovering(std::string_view(c.text)), c.skipped) << c.text;
        std::string flat;
        ASSERT_TRUE(m.Flatten(&flat));
        EXPECT_EQ(flat, std::string("kelvaro-message 1 ") + c.recovered + "end\n") << c.text;
        Message strict(0x70726566);
        // Ties the two readers together: the strict one accepts a text exactly when the recovering
        // one skips nothing.
        EXPECT_EQ(strict.Unflatten(std::string_view(c.text)), c.skipped == 0) << c.text;
    }
}

// The reader stops taking content at the writer's limit, so whatever it keeps can be written.
TEST(Message, RecoveringReadStopsAtTheWritersLimits) {
    // Three bytes below the limit, so "a" still fits but hardly any room is left after it.
    const std::string big(Message::kMaxContentSize - 3, 'x');
    const std::string text = "kelvaro-message 1 'pref'\nstring \"a\" \"" + big +
                             "\"\nstring \"b\" \"yy\"\nint32 \"c\" 1\nend\n";
    Message m;
    // Reaching the limit does not end the read: "b" is skipped, while the "c" line after it is
    // still taken and the end line still recognised.
    EXPECT_EQ(m.UnflattenRecovering(text), 1u); // "b" would pass the content limit
    EXPECT_TRUE(m.HasString("a"));
    EXPECT_FALSE(m.HasString("b"));
    EXPECT_TRUE(m.HasInt32("c"));
    std::string flat;
    EXPECT_TRUE(m.Flatten(&flat));
}
