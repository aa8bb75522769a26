#include <gtest/gtest.h>

#include "expected.h"
#include "program_run.h"

namespace e2e {
namespace {

// The program on a Brazilian keyboard, which has dead keys, asking for the
// case name.
class Keyboard : public ::testing::Test {
 protected:
  Keyboard() {
    EXPECT_EQ(run_command({"setxkbmap", "br"}), 0);
    run.emplace(display);
    run->wait_for_row(15, kCasePrompt);
  }

  XDisplay display;
  std::optional<ProgramRun> run;
};

TEST_F(Keyboard, PortugueseLettersReachTheReport) {
  run->key(run->console(), {"S", "e", "ccedilla", "dead_tilde", "a", "o", "space", "dead_acute",
                            "A", "R", "E", "A"});
  enter_accepted_case(*run, "");
  for (const char* answer : {"s", "n", "n"}) run->answer(answer);
  EXPECT_EQ(run->wait_for_exit(), 0);
  EXPECT_EQ(run->report_file(), report_case("Se\x87"
                                            "ao AREA"));
}

// The key after Pause only ends the pause: typed while the case name is
// asked, it is lost, and the input goes on with the very next key.
TEST_F(Keyboard, ExactlyTheKeyAfterPauseIsLost) {
  const std::vector<std::vector<std::string>> strokes = {
      {"x"},
      {"Return"},
      {"Left"},
      {"shift+x"},
      {"Control_L", "Caps_Lock", "Caps_Lock", "ISO_Level3_Shift", "x"},
      {"Menu"},
      {"Print"},
      {"Scroll_Lock"},
      {"ctrl+space"},
      {"XF86Phone"},  // SDL has no name for it
      {"oslash"},     // not in the code page
      {"dead_tilde", "a"},
      {"dead_acute", "E"},
      {"dead_diaeresis", "u"},  // Shift+6: SDL reports this dead key as the digit
      {"dead_tilde", "q"},      // these two compose nothing
  };
  std::string row = kCasePrompt;
  for (const bool next_is_composed : {false, true}) {
    for (std::vector<std::string> keys : strokes) {
      keys.insert(keys.begin(), "Pause");
      if (next_is_composed) keys.push_back("dead_tilde");
      keys.push_back("o");
      SCOPED_TRACE(::testing::PrintToString(keys));
      run->key(run->console(), keys);
      row += 'o';
      run->wait_for_row(15, row);
      if (HasFailure()) return;
    }
  }
}

}  // namespace
}  // namespace e2e
