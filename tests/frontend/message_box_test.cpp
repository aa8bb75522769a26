/*
 * Drives a message box without a window, through its key, letter and mouse methods, and looks at
 * the picture it paints into a buffer. A method that makes a choice returns the button's index,
 * and an empty result means that the box stays open for more input.
 */
#include "frontend/message_box.h"

#include <gtest/gtest.h>

#include "frontend/palette.h"
#include "frontend/vga_font.h"

namespace frontend {
namespace {

const char* const kText = "Line: 97 (in main module)\nPermission denied\nContinue?";

MessageBox yes_no() { return MessageBox(kText, {"Yes", "No"}); }

TEST(MessageBoxKeys, EnterChoosesTheDefaultButton) {
  MessageBox box = yes_no();
  EXPECT_EQ(box.focus(), 0u);
  EXPECT_EQ(box.press(MessageBox::Key::accept), 0u);
}

// With two buttons, next from index 1 wraps to 0 and previous from 0 wraps to 1.
TEST(MessageBoxKeys, FocusMovesAroundTheButtons) {
  MessageBox box = yes_no();
  EXPECT_EQ(box.press(MessageBox::Key::next), std::nullopt);
  EXPECT_EQ(box.press(MessageBox::Key::accept), 1u);
  box.press(MessageBox::Key::next);  // wraps back to the first
  EXPECT_EQ(box.focus(), 0u);
  box.press(MessageBox::Key::previous);
  EXPECT_EQ(box.focus(), 1u);
}

// A button answers to the first letter of its label in either case; other letters choose nothing.
TEST(MessageBoxKeys, LettersChooseTheirButtons) {
  MessageBox box = yes_no();
  EXPECT_EQ(box.press_letter('n'), 1u);
  EXPECT_EQ(box.press_letter('Y'), 0u);
  EXPECT_EQ(box.press_letter('q'), std::nullopt);
  MessageBox ok("Out of memory", {"OK"});
  EXPECT_EQ(ok.press_letter('o'), 0u);
}

class MessageBoxPicture : public ::testing::Test {
 protected:
  MessageBoxPicture() : buffer(box.width(), box.height()) { box.paint(buffer); }

  // box must stay declared before buffer: members are initialized in this order, and the buffer
  // takes its size from the box.
  MessageBox box = yes_no();
  PixelBuffer buffer;
};

TEST_F(MessageBoxPicture, DrawsTheTextLinesOnTheGlyphGrid) {
  // Line 2, "Permission denied", starts in the third cell of the third row.
  const int x = 2 * kGlyphWidth;
  const int y = 2 * kGlyphHeight;
  PixelBuffer expected(kGlyphWidth, kGlyphHeight);
  // The reference glyph is drawn alone in a one-cell buffer, so the comparison covers place, shape
  // and both colours.
  expected.draw_glyph(0, 0, 'P', kTextPalette[0], kTextPalette[7]);
  for (int row = 0; row < kGlyphHeight; ++row) {
    for (int column = 0; column < kGlyphWidth; ++column) {
      ASSERT_EQ(buffer.at(x + column, y + row), expected.at(column, row))
          << "pixel " << column << ", " << row;
    }
  }
  // The first line has 25 characters; at 8 pixels each plus 16 on either side, the box needs at
  // least 232.
  EXPECT_GE(box.width(), 2 * 16 + 25 * kGlyphWidth);  // the longest line fits
}

TEST_F(MessageBoxPicture, ShowsTheFocusedButtonAndTakesClicks) {
  ASSERT_EQ(box.buttons().size(), 2u);
  const Rect yes = box.buttons()[0];
  const Rect no = box.buttons()[1];
  EXPECT_LE(no.x + no.width, box.width());
  EXPECT_LE(no.y + no.height, box.height());
  // The fixture painted before any click, so the picture still shows the initial focus on Yes. Two
  // pixels in from the corner lies the button's face.
  EXPECT_EQ(buffer.at(yes.x + 2, yes.y + 2), kTextPalette[1]);  // Yes has the focus
  EXPECT_EQ(buffer.at(no.x + 2, no.y + 2), kTextPalette[15]);

  box.press_mouse(no.x + 1, no.y + 1);
  EXPECT_EQ(box.focus(), 1u);
  // The far corner is the last pixel inside, as x + width is already outside.
  EXPECT_EQ(box.release_mouse(no.x + no.width - 1, no.y + no.height - 1), 1u);

  box.press_mouse(yes.x + 1, yes.y + 1);
  // A click counts only if press and release hit the same button. This release also ends the
  // press, so the next one, though on Yes, finds nothing to complete.
  EXPECT_EQ(box.release_mouse(no.x + 1, no.y + 1), std::nullopt);    // slid off
  EXPECT_EQ(box.release_mouse(yes.x + 1, yes.y + 1), std::nullopt);  // no press
  box.press_mouse(0, 0);
  EXPECT_EQ(box.release_mouse(0, 0), std::nullopt);  // not on a button
}

}  // namespace
}  // namespace frontend
