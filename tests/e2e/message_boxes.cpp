/*
 * Recognises the program's message boxes by caption, window state, focus and text, and drives the
 * program into two of them. The two provoking functions build on each other: the write error is
 * reached by answering the open error's box, so each returns a box that still waits for its
 * answer.
 */
#include "message_boxes.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "expected.h"

namespace e2e {

namespace {

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kLightGrey = 0xAAAAAA;

}  // namespace

Window expect_box(ProgramRun& run, const std::string& caption,
                  const std::vector<std::string>& lines) {
  const auto box = run.wait_for_window(caption);
  if (!box) {
    ADD_FAILURE() << "no box \"" << caption << "\"";
    // Window 0 stands for a missing box; the failure is already recorded, and the caller goes on.
    return 0;
  }
  const auto state = run.display().net_wm_state(*box);
  EXPECT_NE(std::find(state.begin(), state.end(), "_NET_WM_STATE_ABOVE"), state.end());
  EXPECT_TRUE(run.wait_for_focus(*box)) << "the box did not take the keyboard";
  // Its text stands on the glyph grid, black on grey, from row 2, column 3.
  auto shows_lines = [&](const ScreenText& text) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
      // Three lines occupy rows 2 to 4. Each must start with a visible character, since a blank
      // cell reads with equal foreground and background and would fail the black test.
      const int row = static_cast<int>(i) + 2;
      const auto& cell = text.cell(row, 3);
      if (text.row(row).substr(2, lines[i].size()) != lines[i] || cell.foreground != kBlack ||
          cell.background != kLightGrey) {
        return false;
      }
    }
    return true;
  };
  std::optional<ScreenText> text;
  const bool shown = poll_until([&] {
    text.emplace(run.display().capture(*box));
    // Checked first because cell() does not check its range.
    return text->rows() > 4 && shows_lines(*text);
  });
  EXPECT_TRUE(shown) << "the box \"" << caption << "\" shows:" << (text ? text->dump() : "");
  return *box;
}

Window provoke_open_error(ProgramRun& run) {
  // Must exist before the save is confirmed.
  std::filesystem::create_directory(run.report_path());
  enter_accepted_case(run, "V1");
  run.answer("s");
  return expect_box(run, "Unhandled Error #70",
                    {"Line: 97 (in main module)", "Permission denied", "Continue?"});
}

Window provoke_write_error(ProgramRun& run) {
  const Window open_box = provoke_open_error(run);
  run.key(open_box, {"Return"});  // Yes, the default
  EXPECT_TRUE(run.wait_until_gone(open_box));
  run.wait_for_row(24, kHeadingPrompt);
  run.answer("n");
  return expect_box(run, "Unhandled Error #52",
                    {"Line: 115 (in main module)", "Bad file name or number", "Continue?"});
}

}  // namespace e2e
