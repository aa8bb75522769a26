/*
 * Lays out, paints and drives a message box without touching a window. The constructor measures
 * lines and labels once and fixes the box size and the button rectangles, which paint() and the
 * mouse hit test then share. Keys, letters and the mouse all work on focus_, an index that is
 * valid for both labels_ and buttons_ because the two have the same length.
 */
#include "frontend/message_box.h"

#include <algorithm>
#include <cctype>

#include "frontend/palette.h"
#include "frontend/vga_font.h"

namespace frontend {

namespace {

constexpr int kMargin = 2 * kGlyphWidth;  // 16: also one glyph row
constexpr int kButtonHeight = 24;
constexpr int kButtonMinWidth = 80;
constexpr int kButtonGap = 16;
constexpr int kMinWidth = 240;

constexpr Pixel kFace = kTextPalette[7];
constexpr Pixel kInk = kTextPalette[0];
constexpr Pixel kButtonFace = kTextPalette[15];
constexpr Pixel kFocusFace = kTextPalette[1];
constexpr Pixel kFocusInk = kTextPalette[15];

int text_width(std::string_view text) { return static_cast<int>(text.size()) * kGlyphWidth; }

// There is one line more than there are '\n': an empty text gives one empty line, and "a\n" gives
// "a" and an empty line, which takes up height in the box.
std::vector<std::string> split_lines(std::string_view text) {
  std::vector<std::string> lines;
  for (;;) {
    const auto end = text.find('\n');
    lines.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) return lines;
    text.remove_prefix(end + 1);
  }
}

}  // namespace

MessageBox::MessageBox(std::string_view text, std::vector<std::string> buttons)
    : lines_(split_lines(text)), labels_(std::move(buttons)) {
  int text_span = 0;
  for (const auto& line : lines_) text_span = std::max(text_span, text_width(line));

  std::vector<int> button_widths;
  int buttons_span = 0;
  for (const auto& label : labels_) {
    button_widths.push_back(std::max(kButtonMinWidth, text_width(label) + 2 * kMargin));
    buttons_span += button_widths.back();
  }
  buttons_span += kButtonGap * static_cast<int>(labels_.size() - 1);

  // With "Yes" and "No" both buttons take the minimum of 80, so the row spans 80 + 16 + 80 = 176.
  // With margins that is 208, and a short text leaves the box at its minimum of 240. The row is
  // then centred, with buttons at x = 32 and x = 128.
  width_ = std::max({kMinWidth, text_span + 2 * kMargin, buttons_span + 2 * kMargin});
  const int buttons_top = kMargin + static_cast<int>(lines_.size()) * kGlyphHeight + kMargin;
  height_ = buttons_top + kButtonHeight + kMargin;

  int x = (width_ - buttons_span) / 2;
  for (const int button_width : button_widths) {
    buttons_.push_back({x, buttons_top, button_width, kButtonHeight});
    x += button_width + kButtonGap;
  }
}

void MessageBox::paint(PixelBuffer& buffer) const {
  buffer.fill({0, 0, width_, height_}, kFace);
  int y = kMargin;
  for (const auto& line : lines_) {
    buffer.draw_text(kMargin, y, line, kInk, kFace);
    y += kGlyphHeight;
  }
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    const Rect& button = buttons_[i];
    const bool focused = i == focus_;
    const Pixel face = focused ? kFocusFace : kButtonFace;
    const Pixel ink = focused ? kFocusInk : kInk;
    // Filling the whole button with ink and then a face one pixel smaller on each side leaves a
    // one-pixel border.
    buffer.fill(button, kInk);
    buffer.fill({button.x + 1, button.y + 1, button.width - 2, button.height - 2}, face);
    buffer.draw_text(button.x + (button.width - text_width(labels_[i])) / 2,
                     button.y + (button.height - kGlyphHeight) / 2, labels_[i], ink, face);
  }
}

std::optional<std::size_t> MessageBox::press(Key key) {
  switch (key) {
    case Key::accept:
      return focus_;
    case Key::next:
      focus_ = (focus_ + 1) % labels_.size();
      break;
    case Key::previous:
      // Adding the size before taking 1 away keeps the unsigned index from wrapping below zero:
      // from button 0 of 2, (0 + 2 - 1) % 2 = 1.
      focus_ = (focus_ + labels_.size() - 1) % labels_.size();
      break;
  }
  return std::nullopt;
}

std::optional<std::size_t> MessageBox::press_letter(char letter) {
  const auto wanted = std::tolower(static_cast<unsigned char>(letter));
  for (std::size_t i = 0; i < labels_.size(); ++i) {
    // The first match wins, so where two labels share a first letter only the earlier one can be
    // chosen this way.
    if (std::tolower(static_cast<unsigned char>(labels_[i][0])) == wanted) {
      focus_ = i;
      return i;
    }
  }
  return std::nullopt;
}

std::optional<std::size_t> MessageBox::button_at(int x, int y) const {
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    if (buttons_[i].contains(x, y)) return i;
  }
  return std::nullopt;
}

void MessageBox::press_mouse(int x, int y) {
  pressed_ = button_at(x, y);
  if (pressed_) focus_ = *pressed_;
}

std::optional<std::size_t> MessageBox::release_mouse(int x, int y) {
  // Each release forgets the press, so going down on one button and up elsewhere chooses nothing
  // and cannot affect the next click. The focus stays where the press put it.
  const auto pressed = pressed_;
  pressed_.reset();
  if (pressed && button_at(x, y) == pressed) return pressed;
  return std::nullopt;
}

}  // namespace frontend
