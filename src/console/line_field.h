#pragma once

#include <string>
#include <string_view>

#include "console/key.h"

namespace console {

// The rules of one typed input line, as pure functions of (field kind, line,
// key): the line input applies them key by key and echoes what they accept.
enum class FieldKind { text, single };

inline constexpr std::size_t kMaxLineBytes = 255;

struct KeyOutcome {
  enum class Kind {
    edited,   // `line` is the new line (a byte or blanks added, or one removed)
    refused,  // the key would make the line invalid: no trace of it
    ignored,  // a key the line input does not act on
    bell,     // byte 7: a short pause, nothing stored
    enter,    // the input ends
  };
  Kind kind;
  std::string line;
};

// Whether the whole line is a valid (possibly unfinished) field of this kind.
bool field_is_valid(FieldKind kind, std::string_view line);

KeyOutcome apply_key(FieldKind kind, std::string_view line, Key key);

// The stored value of a valid line: the quote rule applied for a text; the
// number read as a single (0 for an empty or unfinished start).
std::string field_text(std::string_view line);
float field_single(std::string_view line);

}  // namespace console
