/*
 * Checks the cursor, wrapping, scrolling and erasing rules of Screen, whose rows and columns count
 * from 1. Text scrolls within rows 1 to 24. A glyph printed in column 80 leaves the cursor waiting
 * there, and the move to the next row happens only when another glyph or a line end follows; many
 * of the cases turn on that wait. The tests bring the cursor to a place by printing, then compare
 * positions, glyphs or whole screens.
 */
#include "console/screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace console {
namespace {

// The result always has kColumns characters and ignores colours, so column n is at index n - 1.
std::string row_of(const Screen& screen, int row) {
  std::string text;
  for (int column = 1; column <= Screen::kColumns; ++column)
    text += static_cast<char>(screen.cell(row, column).glyph);
  return text;
}

// Puts the cursor at (row, column) by printing on a cleared screen.
Screen screen_at(int row, int column) {
  // For (24, 80) this prints 23 line ends and 79 dots: nothing scrolls, and the cursor stands in
  // column 80 without waiting. Rows past 24 cannot be reached this way.
  Screen screen;
  for (int r = 1; r < row; ++r) screen.print_text("", true);
  screen.print_text(std::string(static_cast<std::size_t>(column - 1), '.'), false);
  return screen;
}

struct PrintCase {
  const char* name;
  int row, column;  // where printing starts
  std::string text;
  bool line_end;
  int cursor_row, cursor_column;
  // True when column 80 has just been filled and the wrap is still owed; the cursor column stays
  // 80 meanwhile.
  bool waiting;
};

void PrintTo(const PrintCase& c, std::ostream* os) { *os << c.name; }

class PrintText : public testing::TestWithParam<PrintCase> {};

TEST_P(PrintText, LeavesTheCursorWhereTheNextGlyphGoes) {
  const PrintCase& c = GetParam();
  Screen screen = screen_at(c.row, c.column);
  screen.print_text(c.text, c.line_end);
  EXPECT_EQ(c.cursor_row, screen.cursor_row());
  EXPECT_EQ(c.cursor_column, screen.cursor_column());
  EXPECT_EQ(c.waiting, screen.cursor_waiting());
}

// From column 79, "ab" fills 79 and 80 and waits. A line end then moves to row 4, not 5, since the
// wait and the line end make one move. With "abc" the 'c' goes to row 4, column 1, leaving the
// cursor in column 2. On row 24 that same wrap scrolls first, so the row number stays 24.
INSTANTIATE_TEST_SUITE_P(
    Cursor, PrintText,
    testing::Values(PrintCase{"InTheRow", 3, 1, "abc", false, 3, 4, false},
                    PrintCase{"LineEnd", 3, 5, "abc", true, 4, 1, false},
                    PrintCase{"GlyphInColumn80Waits", 3, 79, "ab", false, 3, 80, true},
                    PrintCase{"LineEndFromTheWaitOnlyMoves", 3, 79, "ab", true, 4, 1, false},
                    PrintCase{"NextGlyphAfterTheWaitWraps", 3, 79, "abc", false, 4, 2, false},
                    PrintCase{"LineEndOnRow24Scrolls", 24, 1, "x", true, 24, 1, false},
                    PrintCase{"WaitOnRow24ScrollsOnTheNextGlyph", 24, 80, "ab", false, 24, 2,
                              false},
                    PrintCase{"TabToTheNextMultipleOfEight", 2, 3, "\t", false, 2, 9, false}),
    [](const testing::TestParamInfo<PrintCase>& case_info) {
      // GoogleTest builds the test's name from this, so each name must be unique and hold no
      // spaces or dashes.
      return std::string(case_info.param.name);
    });

TEST(Screen, ScrollingMovesRowsOneTo24AndLeavesRow25Alone) {
  Screen screen;
  for (int row = 1; row <= 24; ++row) {
    // Row 24 gets no line end, so the screen is full but has not scrolled. The single line end
    // below then moves each row up by one and drops "row 1".
    screen.print_text("row " + std::to_string(row), row < 24);
  }
  screen.print_text("", true);  // on row 24: scroll
  EXPECT_EQ("row 2", row_of(screen, 1).substr(0, 5));
  EXPECT_EQ("row 24", row_of(screen, 23).substr(0, 6));
  EXPECT_EQ(std::string(80, ' '), row_of(screen, 24));
  EXPECT_EQ(std::string(80, ' '), row_of(screen, 25));
  EXPECT_EQ(24, screen.cursor_row());
}

TEST(Screen, ColumnEightyKeepsItsGlyphAndTheNextRowContinues) {
  Screen screen = screen_at(5, 78);
  screen.print_text("abcd", false);
  // Index 77 is column 78, so this takes the last three columns; 'd' has wrapped.
  EXPECT_EQ("abc", row_of(screen, 5).substr(77));
  EXPECT_EQ('d', row_of(screen, 6)[0]);
}

TEST(Screen, ClearUsesTheCurrentColoursAndHomesTheCursor) {
  Screen screen = screen_at(7, 12);
  screen.set_text_colors(15, 1);
  screen.print_text("x", false);
  // The background is in the high four bits and the foreground in the low four: 1 * 16 + 15 is
  // 0x1F.
  EXPECT_EQ(0x1F, screen.cell(7, 12).attribute);
  screen.clear_screen();
  EXPECT_EQ(1, screen.cursor_row());
  EXPECT_EQ(1, screen.cursor_column());
  for (int row = 1; row <= Screen::kRows; ++row)
    for (int column = 1; column <= Screen::kColumns; ++column)
      ASSERT_EQ((Screen::Cell{' ', 0x1F}), screen.cell(row, column));
}

struct WrapCase {
  int column;
  std::size_t length;
  bool new_line;
};

void PrintTo(const WrapCase& c, std::ostream* os) {
  *os << "column " << c.column << " length " << c.length;
}

class WrapBeforeItem : public testing::TestWithParam<WrapCase> {};

// The item's last column is column + length - 1, and a result above 80 ends the line: 70 + 11 - 1
// is 80 and stays, 70 + 12 - 1 is 81 and moves. In column 1 a line end would gain no room, so even
// 200 characters stay.
TEST_P(WrapBeforeItem, EndsTheLineOnlyWhenTheItemWouldRunPastColumn80) {
  Screen screen = screen_at(4, GetParam().column);
  screen.wrap_before_item(GetParam().length);
  EXPECT_EQ(GetParam().new_line ? 5 : 4, screen.cursor_row());
  EXPECT_EQ(GetParam().new_line ? 1 : GetParam().column, screen.cursor_column());
}

INSTANTIATE_TEST_SUITE_P(Boundary, WrapBeforeItem,
                         testing::Values(WrapCase{1, 200, false},  // column 1: never
                                         WrapCase{70, 11, false},  // ends in column 80
                                         WrapCase{70, 12, true},   // would reach column 81
                                         WrapCase{80, 1, false}, WrapCase{80, 2, true}));

// By its length the item would not fit, but the next glyph wraps by itself, so the pending wait is
// left as it is.
TEST(WrapBeforeItem, DoesNothingWhileTheCursorWaitsInColumn80) {
  Screen screen = screen_at(4, 80);
  screen.print_text("z", false);
  ASSERT_TRUE(screen.cursor_waiting());
  screen.wrap_before_item(10);
  EXPECT_EQ(4, screen.cursor_row());
  EXPECT_TRUE(screen.cursor_waiting());
}

TEST(EraseBack, LeavesTheScreenAsIfTheGlyphHadNeverBeenPrinted) {
  // From the start of a row and from behind a prompt, over every column of
  // the longest typed line, and back again.
  for (const int column : {1, 9}) {
    Screen screen = screen_at(4, 80);
    screen.print_text("ab", true);  // an earlier line that wrapped
    screen.print_text(std::string(static_cast<std::size_t>(column - 1), '.'), false);
    // Entry n is the screen with n glyphs printed, so the erase that takes n + 1 glyphs down to n
    // must match it. The 255 glyphs start on row 6 and end on row 9, so nothing scrolls.
    std::vector<Screen> before;
    while (before.size() < 255) {
      before.push_back(screen);
      screen.print_text("x", false);
    }
    for (; !before.empty(); before.pop_back()) {
      // Starting in column 1, erasing glyph 81 must bring back the wait in column 80 of the row
      // above, not leave the cursor in column 1 of the new row.
      screen.erase_back();
      ASSERT_TRUE(screen == before.back())
          << "glyph " << before.size() << " from column " << column;
    }
  }
}

}  // namespace
}  // namespace console
