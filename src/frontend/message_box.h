#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/pixel_buffer.h"

namespace frontend {

// The content of a message box window and what its keys and clicks do, apart
// from any window: text lines drawn with the VGA font, a row of buttons, the
// first of them the default. Its lines stand on the 8x16 glyph grid of the
// box, from the second row of cells down.
class MessageBox {
 public:
  enum class Key { accept, next, previous };

  // `text` holds its lines separated by '\n'; there is at least one button.
  MessageBox(std::string_view text, std::vector<std::string> buttons);

  int width() const { return width_; }
  int height() const { return height_; }
  std::size_t focus() const { return focus_; }
  const std::vector<Rect>& buttons() const { return buttons_; }
  void paint(PixelBuffer& buffer) const;

  // Each returns the button chosen, when the input chooses one.
  // accept chooses the focused button; next and previous move the focus.
  std::optional<std::size_t> press(Key key);
  // The first letter of a button's label chooses it, in either case.
  std::optional<std::size_t> press_letter(char letter);
  // A click chooses the button that the mouse went down and up on.
  void press_mouse(int x, int y);
  std::optional<std::size_t> release_mouse(int x, int y);

 private:
  std::optional<std::size_t> button_at(int x, int y) const;

  std::vector<std::string> lines_;
  std::vector<std::string> labels_;
  std::vector<Rect> buttons_;
  int width_ = 0;
  int height_ = 0;
  std::size_t focus_ = 0;
  std::optional<std::size_t> pressed_;
};

}  // namespace frontend
