/*
 * Builds the heading from one table of texts, framed and padded for the screen or bare for the
 * report file. Action numbers are computed from the line index, so changing the number of texts
 * shifts them.
 */
#include "calculator/heading_texts.h"

namespace calculator {

namespace {

constexpr std::size_t kBoxField = 67;
constexpr char kTopLeft = '\xC9';
constexpr char kTopRight = '\xBB';
constexpr char kBottomLeft = '\xC8';
constexpr char kBottomRight = '\xBC';
constexpr char kHorizontal = '\xCD';
constexpr char kVertical = '\xBA';

std::string border_line(char left, char right) {
  return left + std::string(kBoxField, kHorizontal) + right;
}

}  // namespace

std::array<std::string, 13> heading_box_lines() {
  std::array<std::string, 13> lines;
  lines.front() = border_line(kTopLeft, kTopRight);
  for (std::size_t k = 0; k < kHeadingTexts.size(); ++k) {
    std::string field(kHeadingTexts[k]);
    // Pads to 67 bytes: the 19 bytes of " Programa TORVEX318" gain 48 blanks. A text longer than
    // 67 would be cut.
    field.resize(kBoxField, ' ');
    lines[k + 1] = kVertical + field + kVertical;
  }
  lines.back() = border_line(kBottomLeft, kBottomRight);
  return lines;
}

void print_heading_box(ActionSteps& steps) {
  steps.empty_line(13);
  const auto lines = heading_box_lines();
  // The 13 lines take actions 14 to 26.
  for (std::uint32_t i = 0; i < lines.size(); ++i) steps.text_line(14 + i, lines[i]);
}

void write_report_heading(ActionSteps& steps) {
  steps.file_line(101, "");
  // k starts at 1 because action 101 is the empty line; the eleven texts take 102 to 112.
  for (std::uint32_t k = 1; k <= kHeadingTexts.size(); ++k)
    steps.file_line(101 + k, kHeadingTexts[k - 1]);
}

}  // namespace calculator
