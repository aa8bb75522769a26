/*
 * Compares whole photographs of the console, text and colours, with screens assembled from the
 * expected texts. Each test first waits for a known prompt row, so that the picture it checks is a
 * settled one, and then lays out all 25 rows by hand. The window and the program are new for each
 * test.
 */
#include <gtest/gtest.h>

#include "expected.h"
#include "program_run.h"

namespace e2e {
namespace {

constexpr std::uint32_t kBlue = 0x0000AA;
constexpr std::uint32_t kBrightWhite = 0xFFFFFF;

// The console window photographed and read back cell by cell.
class ScreenPhoto : public ::testing::Test {
 protected:
  void expect_rows(const ScreenText& screen, const std::vector<std::string>& rows) {
    // Leaves only this helper when it fails; `rows` must hold at least 25 entries, as it is
    // indexed without a check.
    ASSERT_EQ(screen.rows(), 25);
    for (int row = 1; row <= 25; ++row) {
      const std::string expected = padded(rows[static_cast<std::size_t>(row - 1)]);
      EXPECT_EQ(screen.row(row), expected) << "row " << row << screen.dump();
    }
  }
  void expect_bright_white_on_blue(const ScreenText& screen) {
    int wrong = 0;
    for (int row = 1; row <= screen.rows(); ++row) {
      for (int column = 1; column <= screen.columns(); ++column) {
        const auto& cell = screen.cell(row, column);
        // A blank cell shows one colour only, so just its background can be judged.
        const bool blank = cell.foreground == cell.background;
        if (cell.background != kBlue || (!blank && cell.foreground != kBrightWhite)) {
          // Reports the first three cells in detail and merely counts the rest, which keeps a
          // wholly miscoloured screen readable.
          if (++wrong <= 3)
            ADD_FAILURE() << "row " << row << ", column " << column << std::hex << ": "
                          << cell.foreground << " on " << cell.background;
        }
      }
    }
    EXPECT_EQ(wrong, 0);
  }

  XDisplay display;
  // Declared after `display`, which it refers to, and therefore destroyed before it.
  ProgramRun run{display};
};

TEST_F(ScreenPhoto, StartsWithTheHeadingBoxOnTheClearedScreen) {
  // The prompt, and the blinking cursor behind it, caught while it shows.
  const ScreenText screen = run.wait_for_screen(
      [](const ScreenText& s) {
        // The prompt is eight characters long, so the cursor stands in column 9.
        return s.row(15) == padded(kCasePrompt) && s.cursor() == std::pair{15, 9};
      },
      "the case prompt with the cursor in row 15, column 9");

  std::vector<std::string> rows(25);
  const auto box = heading_box();
  // The 13 box rows fill screen rows 2 to 14; row 1 stays empty and the prompt, at index 14, is
  // row 15.
  std::copy(box.begin(), box.end(), rows.begin() + 1);
  rows[14] = kCasePrompt;
  expect_rows(screen, rows);
  expect_bright_white_on_blue(screen);

  const Image image = display.capture(run.console());
  // 80 columns of 8 pixels by 25 rows of 16.
  EXPECT_EQ(image.width, 640);
  EXPECT_EQ(image.height, 400);
  EXPECT_EQ(display.wm_name(run.console()), " TORVEX318");
  EXPECT_EQ(display.net_wm_name(run.console()), " TORVEX318");

  // The cursor was on in the picture above, so seeing it go off and come back proves a full blink.
  run.wait_for_screen([](const ScreenText& s) { return !s.cursor(); }, "the cursor blinked off");
  run.wait_for_screen([](const ScreenText& s) { return s.cursor().has_value(); },
                      "the cursor blinked on again");
}

TEST_F(ScreenPhoto, ShowsTheResultsOfACaseAndScrolls) {
  enter_accepted_case(run, "V1");
  const ScreenText screen = run.wait_for_row(24, kSavePrompt);

  // Seven rows have scrolled off: the box's first six lines and row 1.
  std::vector<std::string> rows;
  const auto box = heading_box();
  // Seven box rows, seven input rows, nine result rows, the prompt and an empty row make 25.
  rows.insert(rows.end(), box.begin() + 6, box.end());
  for (const char* row : {"  Caso: V1", "  Deseja incluir dados fixos (s/n) ? s", "   Dados fixos",
                          "    bw(cm)= 20", "    h(cm)= 50", "   Dado variavel", "    x(cm)= 20"}) {
    rows.emplace_back(row);
  }
  const auto results = results_block();
  rows.insert(rows.end(), results.begin(), results.end());
  rows.emplace_back(kSavePrompt);
  rows.emplace_back("");
  expect_rows(screen, rows);
  expect_bright_white_on_blue(screen);

  // The text must survive the window being taken off the screen and shown again.
  display.hide_and_show(run.console());
  expect_rows(run.wait_for_row(24, kSavePrompt), rows);
}

}  // namespace
}  // namespace e2e
