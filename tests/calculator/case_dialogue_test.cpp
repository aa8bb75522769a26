// The calculator's dialogue on the screen, played through the headless front
// end: what the engineer sees row by row, and how each answer steers the run.
#include <fpu_control.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculator/flexure_calculator.h"
#include "calculator/heading_texts.h"
#include "support/scripted_run.h"
#include "support/temp_directory.h"

namespace {

using test_support::line;
using test_support::row_text;
using test_support::RunEnd;
using test_support::RunOutcome;
using test_support::Script;
using test_support::trimmed_row;
using test_support::type;
using test_support::UserEvent;

constexpr std::uint8_t kBrightWhiteOnBlue = 0x1F;

// The last rows of the text window, trailing blanks cut.
std::vector<std::string> last_rows(const console::Screen& screen, std::size_t count) {
  std::vector<std::string> rows;
  for (int row = console::Screen::kTextWindowRows - static_cast<int>(count) + 1;
       row <= console::Screen::kTextWindowRows; ++row)
    rows.push_back(trimmed_row(screen, row));
  return rows;
}

// The rows from the one that reads `first` down to the cursor's row.
std::vector<std::string> rows_from(const console::Screen& screen, const std::string& first) {
  std::vector<std::string> rows;
  for (int row = 1; row <= screen.cursor_row(); ++row) {
    // Rows are skipped only until the first match; after that, blank rows are kept too. A missing
    // row gives an empty list, so the tests check the size before they index it.
    if (rows.empty() && trimmed_row(screen, row) != first) continue;
    rows.push_back(trimmed_row(screen, row));
  }
  return rows;
}

RunOutcome play(std::vector<UserEvent> events) {
  Script script;
  script.events = std::move(events);
  return test_support::run_script(std::move(script));
}

// The case V1 with bw 20 and h 50: x 20 is accepted, x 8 rejected.
std::vector<UserEvent> case_20x50(const std::string& x) {
  return {line("V1"), line("s"), line("20"), line("50"), line(x)};
}

class CaseDialogue : public testing::Test {
 protected:
  test_support::TempDirectory directory_;
};

// With no events the run stops at its first input. The 13 box lines fill rows 2 to 14, so the
// prompt stands in row 15, and its 8 characters put the cursor in column 9.
TEST_F(CaseDialogue, StartsWithTheHeadingBoxOnAClearedBlueScreen) {
  const RunOutcome run = play({});
  EXPECT_EQ(RunEnd::left_waiting, run.end);
  EXPECT_EQ(0, run.exit_code);
  const console::DisplaySnapshot& shown = run.final_display;
  EXPECT_EQ(" TORVEX318", shown.title);

  EXPECT_EQ("", trimmed_row(shown.screen, 1));
  const auto box = calculator::heading_box_lines();
  for (int i = 0; i < 13; ++i)
    EXPECT_EQ(box[static_cast<std::size_t>(i)] + std::string(11, ' '),
              row_text(shown.screen, 2 + i))
        << "row " << 2 + i;
  EXPECT_EQ("  Caso: ", row_text(shown.screen, 15).substr(0, 8));
  EXPECT_EQ(15, shown.screen.cursor_row());
  EXPECT_EQ(9, shown.screen.cursor_column());
  for (int row = 1; row <= console::Screen::kRows; ++row)
    for (int column = 1; column <= console::Screen::kColumns; ++column)
      ASSERT_EQ(kBrightWhiteOnBlue, shown.screen.cell(row, column).attribute)
          << row << "," << column;
}

// The expected figures fit together: y is 0.8 * 20 = 16, z is 50 - 16 / 2 = 42, MRd is 291.04 * 42
// = 12223.68, Epfc is 0.35 * (50 - 20) / 20 = 0.525, and Afc is 291.04 / 119.7 = 2.431412.
TEST_F(CaseDialogue, ShowsTheResultsBlockOfAnAcceptedCase) {
  const RunOutcome run = play(case_20x50("20"));
  const std::vector<std::string> expected = {
      "  Caso: V1",
      "  Deseja incluir dados fixos (s/n) ? s",
      "   Dados fixos",
      "    bw(cm)= 20",
      "    h(cm)= 50",
      "   Dado variavel",
      "    x(cm)= 20",
      "  Resultados:",
      "   y(cm)= 16",
      "   Rc(kN)=Rfc(kN)= 291.04",
      "   z(cm)= 42",
      "   MRd(kN.cm)= 12223.68",
      "   Epfc(%)= .525",
      "   ffcd(kN/cm2)= 119.7",
      "   Afc(cm2)= 2.431412",
      "",
      " Imprimir os resultados em arquivo texto (s/n) ?",
  };
  EXPECT_EQ(expected, last_rows(run.final_display.screen, expected.size()));
  EXPECT_EQ(24, run.final_display.screen.cursor_row());
  EXPECT_EQ(50, run.final_display.screen.cursor_column());
}

// 0.35 * (50 - 8) / 8 is 1.8375, above 1.5, so no results are printed and the question about
// saving them is skipped.
TEST_F(CaseDialogue, RejectsAStrainAboveTheLimitAndAsksForMoreCases) {
  const RunOutcome run = play(case_20x50("8"));
  const std::vector<std::string> expected = {
      "    x(cm)= 8",
      "",
      "  Epfc > 1.5 % , aumente x",
      "",
      "",
      " Voltar para calcular mais casos (s/n)?",
  };
  EXPECT_EQ(expected, last_rows(run.final_display.screen, expected.size()));
}

// 0.35 * (37 - 7) / 7 is exactly 1.5, which still passes. The empty second answer is not an n, so
// the fixed data are asked for.
TEST_F(CaseDialogue, AcceptsAStrainExactlyAtTheLimit) {
  const RunOutcome run = play({line("L"), line(""), line("20"), line("37"), line("7")});
  const auto rows = rows_from(run.final_display.screen, "  Resultados:");
  ASSERT_EQ(10u, rows.size());
  EXPECT_EQ("   Epfc(%)= 1.5", rows[5]);
  EXPECT_EQ("   ffcd(kN/cm2)= 342", rows[6]);
  EXPECT_EQ("   Afc(cm2)= .297848", rows[7]);
}

TEST_F(CaseDialogue, ANextCaseFollowsRightBelowTheAnswer) {
  std::vector<UserEvent> events = case_20x50("8");
  events.push_back(line("s"));
  events.push_back(line("V2"));
  const RunOutcome run = play(events);
  EXPECT_EQ((std::vector<std::string>{" Voltar para calcular mais casos (s/n)? s", "  Caso: V2",
                                      "  Deseja incluir dados fixos (s/n) ?"}),
            last_rows(run.final_display.screen, 3));
}

// Width and height count as 0 until entered: z is 0 - 16 / 2 = -8, and Epfc is 0.35 * (0 - 20) /
// 20 = -0.35, below the limit, so the case is accepted.
TEST_F(CaseDialogue, FirstCaseWithoutFixedDataComputesWithZeros) {
  const RunOutcome run = play({line("Z"), line("n"), line("20")});
  const std::vector<std::string> expected = {
      "  Caso: Z",
      "  Deseja incluir dados fixos (s/n) ? n",
      "   Dado variavel",
      "    x(cm)= 20",
      "  Resultados:",
      "   y(cm)= 16",
      "   Rc(kN)=Rfc(kN)= 0",
      "   z(cm)=-8",
      "   MRd(kN.cm)= 0",
      "   Epfc(%)=-.35",
      "   ffcd(kN/cm2)=-79.8",
      "   Afc(cm2)= 0",
      "",
      " Imprimir os resultados em arquivo texto (s/n) ?",
  };
  EXPECT_EQ(expected, last_rows(run.final_display.screen, expected.size()));
}

// x 10 gives 0.35 * 40 / 10 = 1.4, so the first case is accepted and its question about saving
// takes the first n. The second enters only x 20; these results need the width 20 and height 50
// from before.
TEST_F(CaseDialogue, DeclinedFixedDataKeepTheLastEnteredOnes) {
  std::vector<UserEvent> events = case_20x50("10");
  for (const char* answer : {"n", "s", "V2", "N", "20"}) events.push_back(line(answer));
  const RunOutcome run = play(events);
  const auto rows = rows_from(run.final_display.screen, "  Caso: V2");
  ASSERT_EQ(14u, rows.size());
  EXPECT_EQ("   Dado variavel", rows[2]);
  EXPECT_EQ("   Rc(kN)=Rfc(kN)= 291.04", rows[6]);
  EXPECT_EQ("   Afc(cm2)= 2.431412", rows[11]);
}

// Had x kept its 20, the case would pass and rows[5] would read y(cm)= 16; had the last answer
// kept its s, the run would wait for another name.
TEST_F(CaseDialogue, EnterAloneClearsWhatTheCaseBeforeTyped) {
  std::vector<UserEvent> events = case_20x50("20");
  // The second case: Enter alone at x, then at the more-cases question.
  for (const char* answer : {"n", "s", "V2", "n", "", ""}) events.push_back(line(answer));
  const RunOutcome run = play(events);
  const auto rows = rows_from(run.final_display.screen, "  Caso: V2");
  ASSERT_GE(rows.size(), 6u);
  EXPECT_EQ("  Epfc > 1.5 % , aumente x", rows[5]) << "x is 0, not the 20 of the case before";
  EXPECT_EQ(RunEnd::by_itself, run.end) << "the answer is empty, not the s of the case before";
}

// 0.35 * (62.7 - 16) / 16 is 1.0215625, halfway between two seven-digit results, so the lowest
// bits of the arithmetic decide the last printed digit. The routine narrows the precision before
// the calculator starts.
TEST_F(CaseDialogue, ComputesInExtendedPrecisionWhateverItsThreadBeganWith) {
  Script script;
  script.events = {line("P"), line("s"), line("20"), line("62.7"), line("16")};
  script.routine = [](console::Console& console) {
    // The precision bits are cleared before double's are set; OR alone would leave the extended
    // setting in place.
    const fpu_control_t double_precision = (_FPU_DEFAULT & ~_FPU_EXTENDED) | _FPU_DOUBLE;
    _FPU_SETCW(double_precision);
    calculator::run_flexure_calculator(console);
  };
  const RunOutcome run = test_support::run_script(std::move(script));
  // 17 rows from row 15 on scroll the window by 7, which brings the strain from row 27 to row 20.
  EXPECT_EQ("   Epfc(%)= 1.021562", trimmed_row(run.final_display.screen, 20));
}

// The name goes from V2 to V, then to V and seven blanks, then gets a 1 in ninth place. The
// height's first 5 is taken back before 50 is typed.
TEST_F(CaseDialogue, TypedLinesEchoOnlyWhatTheFieldKeeps) {
  // Backspace takes a byte back, Tab fills to the next multiple of eight, the
  // bell byte is not stored; a plus sign, a blank and a letter in a number
  // leave no trace.
  const RunOutcome run =
      play({type("V2\b\t\a1\r"), line("s"), line("+2 a0"), line("5\b50"), line("-")});
  const auto rows = rows_from(run.final_display.screen, "  Caso: V       1");
  ASSERT_EQ(12u, rows.size());
  EXPECT_EQ("    bw(cm)= 20", rows[3]);
  EXPECT_EQ("    h(cm)= 50", rows[4]);
  EXPECT_EQ("    x(cm)= -", rows[6]);
  // A lone minus sign is 0, and a zero depth is rejected.
  EXPECT_EQ("  Epfc > 1.5 % , aumente x", rows[8]);
}

// The b wraps to the next row and the backspace returns from it, so the question must stand right
// below the name. The empty list tests the first case, the other a case after a rejected one.
TEST_F(CaseDialogue, ANameTakenBackOverTheWrapLeavesNoEmptyRow) {
  // 72 bytes reach column 80: in row 15 at first, in the scrolling row 24 later.
  const std::string name(72, 'a');
  for (std::vector<UserEvent> events : {std::vector<UserEvent>{}, case_20x50("8")}) {
    if (!events.empty()) events.push_back(line("s"));
    events.push_back(line(name + "b\b"));
    EXPECT_EQ((std::vector<std::string>{"  Caso: " + name, "  Deseja incluir dados fixos (s/n) ?"}),
              rows_from(play(events).final_display.screen, "  Caso: " + name));
  }
}

// Serves two suites: true means that the answer skips the fixed data in one and goes on to another
// case in the other.
struct AnswerCase {
  const char* answer;
  bool skips_or_goes_on;
};

// gtest uses this in failure messages; the brackets make blanks and an empty answer visible.
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << "[" << c.answer << "]"; }

class FixedDataAnswer : public CaseDialogue, public testing::WithParamInterface<AnswerCase> {};

// The match is exact apart from letter case and a pair of quotes. The four rows are the name, the
// question, the heading under test and the first input prompt.
TEST_P(FixedDataAnswer, OnlyOneLetterNSkipsTheFixedData) {
  const RunOutcome run = play({line("C"), type(std::string(GetParam().answer) + "\r")});
  const auto rows = rows_from(run.final_display.screen, "  Caso: C");
  ASSERT_EQ(4u, rows.size());
  const std::string next_row = rows[2];
  EXPECT_EQ(GetParam().skips_or_goes_on ? "   Dado variavel" : "   Dados fixos", next_row)
      << "answer [" << GetParam().answer << "]";
}

INSTANTIATE_TEST_SUITE_P(Answers, FixedDataAnswer,
                         testing::Values(AnswerCase{"n", true}, AnswerCase{"N", true},
                                         AnswerCase{"\"n\"", true}, AnswerCase{"no", false},
                                         AnswerCase{"n ", false}, AnswerCase{" n", false},
                                         AnswerCase{"nn", false}, AnswerCase{"s", false},
                                         AnswerCase{"S", false}, AnswerCase{"", false}));

class MoreCasesAnswer : public CaseDialogue, public testing::WithParamInterface<AnswerCase> {};

// x 8 is rejected, so this question comes without the one about saving. Unlike the n for the fixed
// data, the s counts in lower case only.
TEST_P(MoreCasesAnswer, OnlyALowerCaseSGoesOn) {
  std::vector<UserEvent> events = case_20x50("8");
  events.push_back(type(std::string(GetParam().answer) + "\r"));
  const RunOutcome run = play(events);
  EXPECT_EQ(GetParam().skips_or_goes_on ? RunEnd::left_waiting : RunEnd::by_itself, run.end);
  EXPECT_EQ(0, run.exit_code);
  const bool asks_next_case = trimmed_row(run.final_display.screen, 24) == "  Caso:";
  EXPECT_EQ(GetParam().skips_or_goes_on, asks_next_case) << "answer [" << GetParam().answer << "]";
}

INSTANTIATE_TEST_SUITE_P(Answers, MoreCasesAnswer,
                         testing::Values(AnswerCase{"s", true}, AnswerCase{"\"s\"", true},
                                         AnswerCase{"S", false}, AnswerCase{"sim", false},
                                         AnswerCase{" s", false}, AnswerCase{"s ", false},
                                         AnswerCase{"n", false}, AnswerCase{"N", false},
                                         AnswerCase{"", false}));

// The s has no Enter after it, so it shows in row 16 but is not taken as an answer, and row 17
// stays empty. V1, s and the close make the 3 snapshots.
TEST_F(CaseDialogue, ClosingTheWindowStopsTheRunWhileAnInputWaits) {
  const RunOutcome run =
      play({line("V1"), type("s"), test_support::close_window(), line("ignored")});
  EXPECT_EQ(RunEnd::closed, run.end);
  EXPECT_EQ(0, run.exit_code);
  EXPECT_EQ(3u, run.before_event.size()) << "events after the end are not delivered";
  EXPECT_EQ("  Deseja incluir dados fixos (s/n) ? s", trimmed_row(run.final_display.screen, 16));
  EXPECT_EQ("", trimmed_row(run.final_display.screen, 17));
}

// The x only ends the pause: had it reached the input, the name would read xV1.
TEST_F(CaseDialogue, PauseHoldsTheRunAtItsNextCheckAndLosesTheKeyThatEndsIt) {
  Script script;
  script.pause_before_start = true;
  script.events = {type("x"), line("V1")};
  const RunOutcome run = test_support::run_script(std::move(script));
  ASSERT_EQ(2u, run.before_event.size());
  // Held at the check after the colours: the title is not set yet.
  EXPECT_EQ("", run.before_event[0].title);
  EXPECT_EQ("  Caso: V1", trimmed_row(run.final_display.screen, 15));
}

// V was typed before the pause and stays; x ends the pause and is lost; the 1 counts again.
TEST_F(CaseDialogue, PauseDuringAnInputLosesTheNextKeyOnly) {
  const RunOutcome run = play({type("V"), test_support::pause_key(), type("x"), line("1")});
  EXPECT_EQ("  Caso: V1", trimmed_row(run.final_display.screen, 15));
}

}  // namespace
