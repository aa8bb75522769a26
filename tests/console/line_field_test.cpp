/*
 * Exercises the editing rules of an input line one key at a time. Bytes go to apply_key, which
 * returns an edited line, turns the key down or ends the input; field_single and field_text then
 * turn the remaining line into the stored value. A table row gives the bytes typed, the line that
 * survives and the value stored. A key that is turned down does not stop the typing: the keys
 * after it are judged against the unchanged line, so "1E2E3" ends as "1E23".
 */
#include "console/line_field.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace console {
namespace {

// Types `keys` byte by byte into an empty line, as the line input does: an
// edited line replaces the current one, anything else leaves it, Enter stops.
std::string type_keys(FieldKind kind, const std::string& keys) {
  std::string line;
  for (char c : keys) {
    KeyOutcome outcome = apply_key(kind, line, Key{static_cast<std::uint8_t>(c)});
    if (outcome.kind == KeyOutcome::Kind::enter) break;
    if (outcome.kind == KeyOutcome::Kind::edited) line = std::move(outcome.line);
  }
  return line;
}

// Control bytes made visible, so a failing case names what was typed.
std::string visible(const std::string& bytes) {
  std::string out;
  for (const char byte : bytes) {
    // Goes through unsigned char because, where char is signed, a byte such as 0x80 would be
    // negative and print as \xFFFFFF80.
    const auto c = static_cast<unsigned char>(byte);
    if (c >= 32 && c < 127) {
      out.push_back(static_cast<char>(c));
    } else {
      char code[8];
      std::snprintf(code, sizeof code, "\\x%02X", c);
      out.append(code);
    }
  }
  return out;
}

// Comparing floats cannot tell +0 from -0, but their bits can: the rows "-" and "-." thus require
// a positive zero.
std::uint32_t bits_of(float value) { return std::bit_cast<std::uint32_t>(value); }

struct SingleCase {
  std::string typed;
  std::string line;
  float value;
};

void PrintTo(const SingleCase& c, std::ostream* os) { *os << '"' << visible(c.typed) << '"'; }

class SingleField : public ::testing::TestWithParam<SingleCase> {};

TEST_P(SingleField, KeepsTheValidKeysAndStoresTheirValue) {
  const SingleCase& c = GetParam();
  const std::string line = type_keys(FieldKind::single, c.typed);
  EXPECT_EQ(visible(line), visible(c.line)) << "typed \"" << visible(c.typed) << '"';
  EXPECT_EQ(bits_of(field_single(line)), bits_of(c.value))
      << "typed \"" << visible(c.typed) << "\", stored " << field_single(line);
}

// In "5.E3" the E follows a point and is refused, and the 3 is then taken as a decimal, giving
// 5.3. "012" stays at "0", since no further digit may follow a leading zero. An unfinished
// exponent such as "1E-" is a valid line and stores the number before the letter.
INSTANTIATE_TEST_SUITE_P(
    Grammar, SingleField,
    ::testing::Values(SingleCase{"", "", 0.0f}, SingleCase{"-", "-", 0.0f},
                      SingleCase{"-0.5", "-0.5", -0.5f}, SingleCase{"+1", "1", 1.0f},
                      SingleCase{" 1 2", "12", 12.0f}, SingleCase{"1,5", "15", 15.0f},
                      SingleCase{"1-", "1", 1.0f}, SingleCase{"00", "0", 0.0f},
                      SingleCase{"012", "0", 0.0f}, SingleCase{"..5", ".5", 0.5f},
                      SingleCase{"1..5", "1.5", 1.5f}, SingleCase{"12.", "12.", 12.0f},
                      SingleCase{".", ".", 0.0f}, SingleCase{"-.", "-.", 0.0f},
                      SingleCase{"1.5e3", "1.5e3", 1500.0f}, SingleCase{"2E-3", "2E-3", 0.002f},
                      SingleCase{"1E", "1E", 1.0f}, SingleCase{"1E-", "1E-", 1.0f},
                      SingleCase{"1E+", "1E+", 1.0f}, SingleCase{"1E+-2", "1E+2", 100.0f},
                      SingleCase{"1E0", "1E0", 1.0f}, SingleCase{"1E05", "1E0", 1.0f},
                      SingleCase{"1E2E3", "1E23", 1e23f}, SingleCase{"1.5E3.", "1.5E3", 1500.0f},
                      SingleCase{"1D5", "15", 15.0f}, SingleCase{"1x", "1", 1.0f},
                      // The exponent letter needs a digit just before it and a nonzero digit
                      // somewhere before it.
                      SingleCase{"5.E", "5.", 5.0f}, SingleCase{"5.E3", "5.3", 5.3f},
                      SingleCase{"0.0E", "0.0", 0.0f}, SingleCase{"0E", "0", 0.0f},
                      SingleCase{"E1", "1", 1.0f}, SingleCase{"-E", "-", 0.0f},
                      SingleCase{"0.01E1", "0.01E1", 0.1f}));

// The prefix letter counts in upper case only: "&hff" loses the h and both f, while digits after
// &H may have either case. Sixteen hexadecimal digits fill 64 bits, so a seventeenth is refused;
// their value, 2^64 - 1, rounds to 2^64 as a single. In octal, a 1 and 21 sevens make 1 + 63 = 64
// bits. After a leading 2 only 20 sevens fit, giving 2 * 8^20 + 8^20 - 1 = 3 * 2^60 - 1.
INSTANTIATE_TEST_SUITE_P(
    HexAndOctal, SingleField,
    ::testing::Values(SingleCase{"&", "&", 0.0f}, SingleCase{"&H", "&H", 0.0f},
                      SingleCase{"&HFF", "&HFF", 255.0f}, SingleCase{"&HfF", "&HfF", 255.0f},
                      SingleCase{"&hff", "&", 0.0f}, SingleCase{"&HFG", "&HF", 15.0f},
                      SingleCase{"&H1.5", "&H15", 21.0f},
                      SingleCase{"&H" + std::string(17, 'F'), "&H" + std::string(16, 'F'),
                                 18446744073709551615.0f},
                      SingleCase{"&O777", "&O777", 511.0f}, SingleCase{"&O18", "&O1", 1.0f},
                      SingleCase{"&o1", "&", 0.0f},
                      SingleCase{"&O1" + std::string(21, '7'), "&O1" + std::string(21, '7'),
                                 18446744073709551615.0f},
                      // 22 octal digits would pass 64 bits unless the first is 0 or 1.
                      SingleCase{
                          "&O2" + std::string(21, '7'), "&O2" + std::string(20, '7'),
                          std::bit_cast<float>(0x5E400000u)},  // 3 * 2^60 - 1 rounds to 3 * 2^60
                      SingleCase{"&B1", "&", 0.0f}, SingleCase{"&1", "&", 0.0f},
                      SingleCase{"-&H1", "-1", -1.0f}));

// A quote is taken as the first byte or to close a field that opened with one. Nothing is taken
// after the closing quote, so the 3 in "-2.5"3 is dropped. The value does not depend on the
// closing quote: "&H10 without it still stores 16.
INSTANTIATE_TEST_SUITE_P(Quotes, SingleField,
                         ::testing::Values(SingleCase{"\"", "\"", 0.0f},
                                           SingleCase{"\"\"", "\"\"", 0.0f},
                                           SingleCase{"\"1,5\"", "\"15\"", 15.0f},
                                           SingleCase{"\"-2.5\"3", "\"-2.5\"", -2.5f},
                                           SingleCase{"\"&H10", "\"&H10", 16.0f},
                                           SingleCase{"1\"", "1", 1.0f}));

// A fraction may carry at most 8 digits from the first nonzero one, and at
// most 43 zeros straight after the point; a lone 0 after the point is free.
INSTANTIATE_TEST_SUITE_P(
    SignificantDigits, SingleField,
    ::testing::Values(SingleCase{"1.23456789", "1.2345678", 1.2345678f},
                      SingleCase{"0.000123456789", "0.00012345678", 0.00012345678f},
                      SingleCase{"1.000000000", "1.0000000", 1.0f},
                      SingleCase{"12345678.9", "12345678.", 12345678.0f},
                      SingleCase{"12345678.00", "12345678.0", 12345678.0f},
                      SingleCase{"123456789.0", "123456789.0", 123456792.0f},
                      SingleCase{"1234567890123", "1234567890123", 1234567890123.0f},
                      SingleCase{"0." + std::string(44, '0'), "0." + std::string(43, '0'), 0.0f},
                      SingleCase{"." + std::string(44, '0') + "1", "." + std::string(43, '0') + "1",
                                 std::bit_cast<float>(0x00000007u)}));  // 1E-44

// A key that would take the value past 3.402823E38 is refused and the shorter line stays: "3.5E38"
// loses its 8 and stores 3.5E3 = 3500. "34028236E31" passes on its first seven digits, 3402823,
// yet the whole number rounds beyond the largest single and becomes infinity.
INSTANTIATE_TEST_SUITE_P(
    UpperLimit, SingleField,
    ::testing::Values(
        SingleCase{"1" + std::string(38, '0'), "1" + std::string(38, '0'), 1e38f},
        SingleCase{"1" + std::string(39, '0'), "1" + std::string(38, '0'), 1e38f},
        SingleCase{"1E39", "1E3", 1000.0f}, SingleCase{"9E37", "9E37", 9e37f},
        SingleCase{"3402823E32", "3402823E32", 3.402823e38f},
        SingleCase{"3402824E32", "3402824E3", 3402824000.0f},
        SingleCase{"3.4E38", "3.4E38", 3.4e38f}, SingleCase{"3.5E38", "3.5E3", 3500.0f},
        SingleCase{"0.34E39", "0.34E39", 3.4e38f}, SingleCase{"0.5E39", "0.5E3", 500.0f},
        // Only the first seven digits meet the limit; the rest round as they may.
        SingleCase{"34028235E31", "34028235E31", std::bit_cast<float>(0x7F7FFFFFu)},
        SingleCase{"34028236E31", "34028236E31", std::numeric_limits<float>::infinity()},
        SingleCase{"-34028236E31", "-34028236E31", -std::numeric_limits<float>::infinity()}));

// The smallest magnitude taken is 1.401298E-45. "1E-45" lies below it, so the 5 is refused and
// 1E-4 remains, although 1E-45 would round to the smallest subnormal. "0.2E-44" is 2E-45, about
// 1.43 times that subnormal, and is stored as one unit.
INSTANTIATE_TEST_SUITE_P(
    LowerLimit, SingleField,
    ::testing::Values(SingleCase{"1.401298E-45", "1.401298E-45", std::bit_cast<float>(0x00000001u)},
                      SingleCase{"-1.401298E-45", "-1.401298E-45",
                                 std::bit_cast<float>(0x80000001u)},
                      SingleCase{"1.401297E-45", "1.401297E-4", 1.401297e-4f},
                      SingleCase{"1.5E-45", "1.5E-45", std::bit_cast<float>(0x00000001u)},
                      SingleCase{"1E-45", "1E-4", 1e-4f}, SingleCase{"1E-46", "1E-4", 1e-4f},
                      SingleCase{"0.2E-44", "0.2E-44", std::bit_cast<float>(0x00000001u)},
                      SingleCase{"0.1E-44", "0.1E-4", 1e-5f},
                      SingleCase{"14013E-49", "14013E-49", std::bit_cast<float>(0x00000001u)}));

// The literal is split after \x1f because a hexadecimal escape takes in all hexadecimal digits
// that follow, and the 2 would become part of it. Tab is refused in a number, and Backspace on an
// empty line changes nothing.
INSTANTIATE_TEST_SUITE_P(EditingKeys, SingleField,
                         ::testing::Values(SingleCase{"1E\b\b5", "5", 5.0f},
                                           SingleCase{"\b2", "2", 2.0f},
                                           SingleCase{"1\t2", "12", 12.0f},
                                           SingleCase{"4\a\n\x1f"
                                                      "2",
                                                      "42", 42.0f},
                                           SingleCase{"12\r3", "12", 12.0f}));

// Whole lines that cannot be typed key by key but must still be judged
// without overflow.
TEST(SingleFieldValidity, HugeExponentsAndLongDigitRunsAreRefused) {
  // Typing cannot reach these lines, since an earlier key would already have been refused. Thirty
  // nines exceed a 64-bit integer and a number of 401 digits exceeds a double, so a check that
  // simply converted the parts would overflow.
  const std::vector<std::string> refused = {
      "1E" + std::string(30, '9'),
      "1E-" + std::string(30, '9'),
      "." + std::string(43, '0') + "1E" + std::string(30, '9'),
      "1" + std::string(400, '0'),
      "1" + std::string(400, '0') + "E-" + std::string(30, '9'),
  };
  for (const std::string& line : refused) {
    EXPECT_FALSE(field_is_valid(FieldKind::single, line)) << line;
  }
  // The accepted counterpart: 39 digits with a zero exponent are still 1E38, so neither length nor
  // a negative exponent is enough to refuse a line.
  EXPECT_TRUE(field_is_valid(FieldKind::single, "1" + std::string(38, '0') + "E-0"));
}

// In these tables line and stored differ only where the line opens with a quote: the enclosing
// quotes belong to the line but not to the text.
struct TextCase {
  std::string typed;
  std::string line;
  std::string stored;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << '"' << visible(c.typed) << '"'; }

class TextField : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextField, KeepsTheValidKeysAndStoresTheText) {
  const TextCase& c = GetParam();
  const std::string line = type_keys(FieldKind::text, c.typed);
  EXPECT_EQ(visible(line), visible(c.line)) << "typed \"" << visible(c.typed) << '"';
  EXPECT_EQ(visible(field_text(line)), visible(c.stored)) << "typed \"" << visible(c.typed) << '"';
}

// A comma is taken only in a field that opens with a quote. In ab"c,d" the quote comes later and
// is an ordinary character, so the comma is refused and both quotes are stored.
INSTANTIATE_TEST_SUITE_P(
    Quotes, TextField,
    ::testing::Values(TextCase{"", "", ""},
                      TextCase{"  Mixed Case  ", "  Mixed Case  ", "  Mixed Case  "},
                      TextCase{"Beam 1, test", "Beam 1 test", "Beam 1 test"},
                      TextCase{"\"Beam 1, test\"", "\"Beam 1, test\"", "Beam 1, test"},
                      TextCase{"\"open, comma", "\"open, comma", "open, comma"},
                      TextCase{"\"a\"b", "\"a\"", "a"}, TextCase{"\"a\"\"", "\"a\"", "a"},
                      TextCase{"\"\"x", "\"\"", ""}, TextCase{"ab\"c", "ab\"c", "ab\"c"},
                      TextCase{"ab\"c,d\"", "ab\"cd\"", "ab\"cd\""}));

// Tab fills with blanks up to the next multiple of 8 bytes, and an opening quote counts: "a and
// Tab make 2 + 6 bytes. A line already at 8 gets eight more. Backspace over a closing quote opens
// the field again, so the b typed next is accepted. Byte 27 is kept as text, while bytes 28 to 31
// leave no trace.
INSTANTIATE_TEST_SUITE_P(
    EditingKeys, TextField,
    ::testing::Values(TextCase{"12\b3", "13", "13"}, TextCase{"\b\b1", "1", "1"},
                      TextCase{"\"a\"\bb\"", "\"ab\"", "ab"},
                      TextCase{"a\a\n\v\f\x1c\x1d\x1e\x1f"
                               "b",
                               "ab", "ab"},
                      TextCase{"ab\x1b", "ab\x1b", "ab\x1b"},
                      TextCase{"\t", "        ", "        "},
                      TextCase{"ab\t", "ab      ", "ab      "},
                      TextCase{"12345678\t", "12345678        ", "12345678        "},
                      TextCase{"abc\t\tx", "abc             x", "abc             x"},
                      TextCase{"\"a\t\"", "\"a      \"", "a      "},
                      TextCase{"\"a\"\t", "\"a\"", "a"}));

// The line never grows past 255 bytes; Tab fills only up to that.
INSTANTIATE_TEST_SUITE_P(
    LineCap, TextField,
    ::testing::Values(TextCase{std::string(256, 'x'), std::string(255, 'x'), std::string(255, 'x')},
                      TextCase{std::string(250, 'x') + "\t", std::string(250, 'x') + "     ",
                               std::string(250, 'x') + "     "},
                      TextCase{std::string(255, 'x') + "\t", std::string(255, 'x'),
                               std::string(255, 'x')},
                      TextCase{std::string(255, 'x') + "\by", std::string(254, 'x') + "y",
                               std::string(254, 'x') + "y"}));

// Refused, ignored and bell all leave the line as it was, so the tables above cannot tell them
// apart; here the kind itself is checked.
TEST(ApplyKey, OutcomeOfEachKindOfKey) {
  using Kind = KeyOutcome::Kind;
  struct Row {
    FieldKind field;
    const char* line;
    Key key;
    Kind kind;
    const char* new_line;  // checked for edited and enter only
  };
  // A key that would break the form of the field is refused, as a comma in unquoted text or Tab in
  // a number. Control bytes such as 10 to 12, 28 and 31 are ignored instead, and so is an extended
  // key, even when its byte is a printable 'c'.
  const Row rows[] = {
      {FieldKind::single, "12", Key{kEnter}, Kind::enter, "12"},
      {FieldKind::text, "", Key{kEnter}, Kind::enter, ""},
      {FieldKind::text, "ab", Key{kBackspace}, Kind::edited, "a"},
      {FieldKind::text, "", Key{kBackspace}, Kind::ignored, ""},
      {FieldKind::text, "ab", Key{kBellKey}, Kind::bell, ""},
      {FieldKind::text, "ab", Key{'c', true}, Kind::ignored, ""},
      {FieldKind::text, "ab", Key{10}, Kind::ignored, ""},
      {FieldKind::text, "ab", Key{11}, Kind::ignored, ""},
      {FieldKind::text, "ab", Key{12}, Kind::ignored, ""},
      {FieldKind::text, "ab", Key{28}, Kind::ignored, ""},
      {FieldKind::text, "ab", Key{31}, Kind::ignored, ""},
      {FieldKind::text, "ab", Key{','}, Kind::refused, ""},
      {FieldKind::single, "1", Key{'+'}, Kind::refused, ""},
      {FieldKind::single, "1", Key{kTabKey}, Kind::refused, ""},
      {FieldKind::text, "ab", Key{kTabKey}, Kind::edited, "ab      "},
      {FieldKind::single, "1", Key{'5'}, Kind::edited, "15"},
  };
  for (const Row& row : rows) {
    const KeyOutcome outcome = apply_key(row.field, row.line, row.key);
    const std::string where = "line \"" + std::string(row.line) + "\", key " +
                              std::to_string(row.key.byte) +
                              (row.key.extended ? " (extended)" : "");
    EXPECT_EQ(outcome.kind, row.kind) << where;
    if (row.kind == Kind::edited || row.kind == Kind::enter) {
      EXPECT_EQ(outcome.line, row.new_line) << where;
    }
  }
}

}  // namespace
}  // namespace console
