#include "frontend/screen_painter.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "frontend/palette.h"

namespace frontend {
namespace {

constexpr Pixel kBlue = 0x0000AA;
constexpr Pixel kWhite = 0xFFFFFF;

// An 8x16 cell of `buffer` as a picture: '#' for `lit`, '.' for anything else.
std::string picture(const PixelBuffer& buffer, int x, int y, Pixel lit) {
  std::string rows;
  for (int row = 0; row < kGlyphHeight; ++row) {
    for (int column = 0; column < kGlyphWidth; ++column) {
      rows += buffer.at(x + column, y + row) == lit ? '#' : '.';
    }
    rows += '\n';
  }
  return rows;
}

// Pins the glyph bit order against the font: the most significant bit of a
// row byte is the leftmost pixel and the first byte the top row. 'F' shows a
// mirrored or flipped glyph; the left half block shows swapped bit order.
TEST(GlyphDrawing, DrawsKnownGlyphsWithTheirTopLeftFirst) {
  PixelBuffer buffer(2 * kGlyphWidth, kGlyphHeight);
  buffer.draw_glyph(0, 0, 'F', kWhite, kBlue);
  buffer.draw_glyph(kGlyphWidth, 0, 0xDD, kWhite, kBlue);

  EXPECT_EQ(picture(buffer, 0, 0, kWhite),
            "........\n"
            "........\n"
            "#######.\n"
            ".##..##.\n"
            ".##...#.\n"
            ".##.#...\n"
            ".####...\n"
            ".##.#...\n"
            ".##.....\n"
            ".##.....\n"
            ".##.....\n"
            "####....\n"
            "........\n"
            "........\n"
            "........\n"
            "........\n");
  std::string half_block;
  for (int row = 0; row < kGlyphHeight; ++row) half_block += "####....\n";
  EXPECT_EQ(picture(buffer, kGlyphWidth, 0, kWhite), half_block);
  EXPECT_EQ(buffer.at(7, 0), kBlue);  // the unlit pixels are the background
}

TEST(GlyphDrawing, ClipsAtTheBufferEdges) {
  PixelBuffer buffer(4, 4);
  buffer.draw_glyph(-4, -2, 0xDB, kWhite, kBlue);  // full block, mostly outside
  buffer.fill({3, 3, 10, 10}, kBlue);
  EXPECT_EQ(buffer.at(0, 0), kWhite);
  EXPECT_EQ(buffer.at(3, 3), kBlue);
}

class ScreenPainting : public ::testing::Test {
 protected:
  ScreenPainting() {
    screen.set_text_colors(15, 1);
    screen.clear_screen();
  }
  static int x_of(int column) { return (column - 1) * kGlyphWidth; }
  static int y_of(int row) { return (row - 1) * kGlyphHeight; }
  static Rect cells(int row, int first, int last) {
    return {x_of(first), y_of(row), (last - first + 1) * kGlyphWidth, kGlyphHeight};
  }
  static std::string text(const std::vector<Rect>& areas) {
    std::ostringstream listed;
    for (const Rect& r : areas) {
      listed << '(' << r.x << ',' << r.y << ' ' << r.width << 'x' << r.height << ')';
    }
    return listed.str();
  }

  console::Screen screen;
  PixelBuffer buffer{kScreenWidth, kScreenHeight};
  ScreenPainter painter{buffer};
};

TEST_F(ScreenPainting, PutsEachCellAtItsPlaceInItsColours) {
  screen.print_text("", true);
  screen.set_text_colors(14, 4);  // yellow on red
  screen.print_text("  \xDB", false);
  // The first paint: the whole screen, as one area.
  EXPECT_EQ(text(painter.paint(screen, false)), text({{0, 0, kScreenWidth, kScreenHeight}}));

  // Row 2, column 3: the full block in yellow; its neighbours red and blue.
  const Pixel yellow = kTextPalette[14];
  EXPECT_EQ(buffer.at(x_of(3), y_of(2)), yellow);
  EXPECT_EQ(buffer.at(x_of(3) + 7, y_of(2) + 15), yellow);
  EXPECT_EQ(buffer.at(x_of(2) + 7, y_of(2) + 15), kTextPalette[4]);
  EXPECT_EQ(buffer.at(x_of(4), y_of(2)), kBlue);
  EXPECT_EQ(buffer.at(x_of(3), y_of(1) + 15), kBlue);
  EXPECT_EQ(buffer.at(kScreenWidth - 1, kScreenHeight - 1), kBlue);
}

TEST_F(ScreenPainting, RepaintsOnlyTheCellsThatChanged) {
  painter.paint(screen, false);
  constexpr Pixel kUntouched = 0x123456;
  buffer.fill({x_of(1), y_of(1), 1, 1}, kUntouched);

  screen.print_text("", true);
  screen.print_text("ab", true);    // row 2, columns 1 and 2
  screen.print_text("cd", true);    // row 3, the same columns
  screen.print_text("  e", false);  // row 4, column 3
  EXPECT_EQ(text(painter.paint(screen, false)),
            text({{x_of(1), y_of(2), 2 * kGlyphWidth, 2 * kGlyphHeight}, cells(4, 3, 3)}));
  EXPECT_EQ(buffer.at(x_of(1), y_of(1)), kUntouched);
  EXPECT_EQ(text(painter.paint(screen, false)), "");
}

TEST_F(ScreenPainting, DrawsTheCursorAsAnUnderlineOnlyWhenShown) {
  screen.print_text("ab", false);  // the cursor waits in row 1, column 3
  painter.paint(screen, true);
  for (int row = 0; row < kGlyphHeight; ++row) {
    const Pixel expected = row >= kCursorTopRow ? kWhite : kBlue;
    EXPECT_EQ(buffer.at(x_of(3), row), expected) << "pixel row " << row;
    EXPECT_EQ(buffer.at(x_of(3) + 7, row), expected) << "pixel row " << row;
  }
  EXPECT_EQ(buffer.at(x_of(4), 15), kBlue);

  // The blink repaints the cursor's cell alone; typing, the cells it moves
  // between.
  EXPECT_EQ(text(painter.paint(screen, false)), text({cells(1, 3, 3)}));
  EXPECT_EQ(buffer.at(x_of(3), 15), kBlue);
  painter.paint(screen, true);
  screen.print_text("c", false);
  EXPECT_EQ(text(painter.paint(screen, true)), text({cells(1, 3, 4)}));
  EXPECT_EQ(buffer.at(x_of(4), 15), kWhite);
}

}  // namespace
}  // namespace frontend
