// The report file as the engineer's runs leave it: read back byte for byte,
// and what each failure to write it shows and keeps.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "support/faulty_file_system.h"
#include "support/scripted_run.h"
#include "support/temp_directory.h"

namespace {

using test_support::BoxReply;
using test_support::line;
using test_support::RunEnd;
using test_support::RunOutcome;
using test_support::Script;
using test_support::ShownBox;
using test_support::trimmed_row;
using test_support::UserEvent;

const std::filesystem::path kReport = "TORVEX318.TXT";

// The case lines of a report, from the labels and the number texts as the
// engineer reads them in the file.
std::string case_lines(const std::string& name, const std::vector<std::string>& numbers) {
  // The labels stand in the order of the numbers. There must be no more numbers than these eleven
  // labels, since the loop indexes kLabels by position.
  static const char* const kLabels[] = {
      "    bw(cm)=",  "    h(cm)=",          "    fcd(kN/cm2)=", "    x(cm)=",
      "    y(cm)=",   "    Rc(kN)=Rfc(kN)=", "    z(cm)=",       "    MRd(kN.cm)=",
      "    Epfc(%)=", "    ffcd(kN/cm2)=",   "    Afc(cm2)="};
  std::string text = "\r\n  Caso: " + name + "\r\n   Dados fixos\r\n";
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    // The section lines go before the fourth number, x, and the fifth, y; the first three are the
    // fixed data bw, h and fcd.
    if (i == 3) text += "   Dado variavel\r\n";
    if (i == 4) text += "   Resultados:\r\n";
    // A number text brings its own first column, a blank or a minus sign: " 20" gives "bw(cm)= 20
    // " and "-4" gives "z(cm)=-4 ".
    text += std::string(kLabels[i]) + numbers[i] + " \r\n";
  }
  return text;
}

const std::string kHeading =
    "\r\n"
    " Programa TORVEX318\r\n"
    " Flexao Simples em Secao Retangular com Fibra de Carbono\r\n"
    " Versao tecnica 1: Dados bw, h e x o programa calcula y, Rc=Rfc, z,\r\n"
    " Epfc, ffcd e Afc\r\n"
    " Revisao 0: 11/2/2025\r\n"
    " Versao comercial 2: demo com fcd = 1.07 kN/cm2 fixo\r\n"
    " Equipe TORVEX318\r\n"
    " eng civil estruturas fundacoes\r\n"
    " https://torvex318.example.org\r\n"
    " https://example.org/torvex318\r\n"
    " contato@torvex318.example.org\r\n";

// For bw 20, h 50 and x 20: y = 0.8 * 20 = 16, Rc = 0.85 * 1.07 * 20 * 16 = 291.04, z = 50 - 16 /
// 2 = 42, MRd = 291.04 * 42 = 12223.68, Epfc = 0.35 * (50 - 20) / 20 = .525 and Afc = 291.04 /
// 119.7.
const std::vector<std::string> kAcceptedCaseNumbers = {" 20",   " 50",     " 1.07",    " 20",
                                                       " 16",   " 291.04", " 42",      " 12223.68",
                                                       " .525", " 119.7",  " 2.431412"};

// bw 20, h 50, x 20 saved under the name V1, then the given answers.
std::vector<UserEvent> accepted_case_saved(const std::string& save, const std::string& heading) {
  // The answers follow the order of the questions: name, new fixed data, bw, h, x, save, heading.
  // The question on further cases gets no answer here, so a test whose run should end by itself
  // adds "n".
  return {line("V1"), line("s"), line("20"), line("50"), line("20"), line(save), line(heading)};
}

class ReportFileRun : public testing::Test {
 protected:
  // Plays the events and checks that the run ends in the way given.
  RunOutcome play(RunEnd end, std::vector<UserEvent> events, std::vector<BoxReply> replies = {},
                  std::unique_ptr<console::FileSystem> file_system = nullptr) {
    Script script;
    script.events = std::move(events);
    script.box_replies = std::move(replies);
    script.file_system = std::move(file_system);
    RunOutcome run = test_support::run_script(std::move(script));
    // ASSERT needs a function that returns void, so a wrong end is only recorded here and the
    // caller's own checks still run.
    EXPECT_EQ(end, run.end);
    EXPECT_EQ(0, run.exit_code);
    return run;
  }

  test_support::TempDirectory directory_;
};

TEST_F(ReportFileRun, WritesTheCaseWithoutHeadingByteForByte) {
  std::vector<UserEvent> events = accepted_case_saved("s", "n");
  events.push_back(line("n"));
  const RunOutcome run = play(RunEnd::by_itself, events);
  EXPECT_EQ(events.size(), run.before_event.size()) << "the run ends by its own answer";

  const std::string expected =
      "\r\n"
      "  Caso: V1\r\n"
      "   Dados fixos\r\n"
      "    bw(cm)= 20 \r\n"
      "    h(cm)= 50 \r\n"
      "    fcd(kN/cm2)= 1.07 \r\n"
      "   Dado variavel\r\n"
      "    x(cm)= 20 \r\n"
      "   Resultados:\r\n"
      "    y(cm)= 16 \r\n"
      "    Rc(kN)=Rfc(kN)= 291.04 \r\n"
      "    z(cm)= 42 \r\n"
      "    MRd(kN.cm)= 12223.68 \r\n"
      "    Epfc(%)= .525 \r\n"
      "    ffcd(kN/cm2)= 119.7 \r\n"
      "    Afc(cm2)= 2.431412 \r\n";
  ASSERT_EQ(296u, expected.size());
  EXPECT_EQ(expected, test_support::read_file(kReport));
  // Nothing on the screen confirms the saving: the next question follows.
  EXPECT_EQ(" Voltar para calcular mais casos (s/n)? n", trimmed_row(run.final_display.screen, 23));
}

TEST_F(ReportFileRun, AppendsSeveralCasesAfterExistingBytes) {
  test_support::write_file(kReport, "earlier notes, no line end");
  // Case A has Epfc = 0.35 * (50 - 8) / 8 = 1.8375, above the limit of 1.5. It gets no save
  // question, so the "s" after its x of 8 already answers the question on further cases.
  const std::vector<UserEvent> events = {
      // A rejected case writes nothing.
      line("A"), line("s"), line("20"), line("50"), line("8"), line("s"),
      // Saved with the heading.
      line("B"), line("s"), line("20"), line("50"), line("20"), line(""), line("sim"), line("s"),
      // Fixed data declined: the last entered ones are written; a name with a comma.
      line("\"C, 2\""), line("N"), line("10"), line("S"), line("N"), line("n")};
  play(RunEnd::by_itself, events);

  // The bytes already in the file have no line end; the CR LF that opens the heading ends their
  // line.
  const std::string expected =
      "earlier notes, no line end" + kHeading + case_lines("B", kAcceptedCaseNumbers) +
      case_lines("C, 2", {" 20", " 50", " 1.07", " 10", " 8", " 145.52", " 46", " 6693.92", " 1.4",
                          " 319.2", " .4558898"});
  EXPECT_EQ(expected, test_support::read_file(kReport));
}

TEST_F(ReportFileRun, FirstCaseWithoutFixedDataRecordsZerosAndAnEmptyName) {
  // With bw, h and fcd at 0 and x at 10, y = 8, z = 0 - 8 / 2 = -4 and Epfc = 0.35 * (0 - 10) / 10
  // = -.35. MRd and Afc come out as negative zeros, which the report writes as " 0".
  play(RunEnd::by_itself, {line(""), line("n"), line("10"), line("s"), line("n"), line("n")});
  EXPECT_EQ(
      case_lines("", {" 0", " 0", " 0", " 10", " 8", " 0", "-4", " 0", "-.35", "-79.8", " 0"}),
      test_support::read_file(kReport));
}

// The two flags are the expected outcome. Where saved is false, heading is never typed.
struct SaveAnswers {
  const char* save;
  const char* heading;
  bool saved;
  bool with_heading;
};

void PrintTo(const SaveAnswers& a, std::ostream* os) {
  *os << "save [" << a.save << "] heading [" << a.heading << "]";
}

class SaveAnswer : public ReportFileRun, public testing::WithParamInterface<SaveAnswers> {};

TEST_P(SaveAnswer, OnlyOneLetterNDeclines) {
  const SaveAnswers& a = GetParam();
  std::vector<UserEvent> events = accepted_case_saved(a.save, a.heading);
  if (!a.saved) events.pop_back();  // no heading question is asked
  events.push_back(line("n"));
  play(RunEnd::by_itself, events);
  const std::string expected =
      a.saved ? (a.with_heading ? kHeading : "") + case_lines("V1", kAcceptedCaseNumbers) : "";
  EXPECT_EQ(expected, test_support::read_file(kReport))
      << "save [" << a.save << "] heading [" << a.heading << "]";
  // Needed beside the comparison above, which an existing but empty file would pass as well.
  EXPECT_EQ(a.saved, std::filesystem::exists(kReport));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, SaveAnswer,
    testing::Values(SaveAnswers{"n", "", false, false}, SaveAnswers{"N", "", false, false},
                    SaveAnswers{"", "n", true, false}, SaveAnswers{"s", "N", true, false},
                    SaveAnswers{"S", "", true, true}, SaveAnswers{" n", "n ", true, true},
                    SaveAnswers{"no", "s", true, true}));

// The open at action 97 fails once with open_code. No file is open after that, so each later print
// fails with 52: the twelve heading lines at 101 to 112 and the sixteen case lines at 115 to 130.
// That makes 29 boxes with the heading and 17 without.
std::vector<ShownBox> expected_boxes(std::uint32_t open_code, bool with_heading) {
  const auto box = [](std::uint32_t code, std::uint32_t action, const char* message) {
    return ShownBox{
        "Unhandled Error #" + std::to_string(code),
        "Line: " + std::to_string(action) + " (in main module)\n" + message + "\nContinue?", false};
  };
  std::vector<ShownBox> boxes = {box(open_code, 97, "Permission denied")};
  if (with_heading)
    for (std::uint32_t action = 101; action <= 112; ++action)
      boxes.push_back(box(52, action, "Bad file name or number"));
  for (std::uint32_t action = 115; action <= 130; ++action)
    boxes.push_back(box(52, action, "Bad file name or number"));
  return boxes;
}

TEST_F(ReportFileRun, AFileThatMayNotBeWrittenShowsEveryFailedAction) {
  std::filesystem::create_directory(kReport);  // a folder in the report file's place
  for (const bool with_heading : {true, false}) {
    SCOPED_TRACE(with_heading ? "with heading" : "without heading");
    // The script holds no answer to the question on further cases. Being left waiting there shows
    // that the run got past every failed action to the end of the case.
    const RunOutcome run =
        play(RunEnd::left_waiting, accepted_case_saved("s", with_heading ? "s" : "n"));
    EXPECT_EQ(expected_boxes(70, with_heading), run.boxes);
    EXPECT_EQ(" Voltar para calcular mais casos (s/n)?", trimmed_row(run.final_display.screen, 24));
  }
  EXPECT_TRUE(std::filesystem::is_empty(kReport));
}

TEST_F(ReportFileRun, NoInTheErrorDisplayEndsTheRunAtOnce) {
  std::filesystem::create_directory(kReport);
  const RunOutcome run = play(RunEnd::by_itself, accepted_case_saved("s", "s"),
                              {BoxReply{}, BoxReply{}, {console::BoxAnswer::no}});
  EXPECT_EQ(3u, run.boxes.size());
  // A question waits on row 24; the Enter after its answer moves it up to row 23.
  EXPECT_EQ(" Imprimir cabecalho (s/n)? s", trimmed_row(run.final_display.screen, 23));
  EXPECT_EQ("", trimmed_row(run.final_display.screen, 24));
}

TEST_F(ReportFileRun, ClosingTheWindowDuringAnErrorDisplayEndsAfterTheAnswer) {
  std::filesystem::create_directory(kReport);
  // The true in the reply closes the window while the box is up. The scripted "s" for the heading
  // is then not typed, and row 24 shows the bare question.
  const RunOutcome run =
      play(RunEnd::closed, accepted_case_saved("s", "s"), {{console::BoxAnswer::yes, true}});
  // Yes goes on to the heading question, whose input returns at once.
  EXPECT_EQ(1u, run.boxes.size());
  EXPECT_EQ(" Imprimir cabecalho (s/n)?", trimmed_row(run.final_display.screen, 24));
}

TEST_F(ReportFileRun, ABoxThatCannotBeShownCountsAsYes) {
  std::filesystem::create_directory(kReport);
  // One reply for the failed open and sixteen for the case lines.
  const RunOutcome run = play(RunEnd::left_waiting, accepted_case_saved("s", "n"),
                              std::vector<BoxReply>(17, {console::BoxAnswer::not_shown}));
  EXPECT_EQ(17u, run.boxes.size());
  EXPECT_EQ(" Voltar para calcular mais casos (s/n)?", trimmed_row(run.final_display.screen, 24));
}

TEST_F(ReportFileRun, AFullDiskMidwayKeepsTheLabelAndRunsOnIntoTheNextLine) {
  // Room for the first three lines and the bw label, then one refused write.
  const std::size_t room = 2 + 12 + 16 + 11;
  std::vector<UserEvent> events = accepted_case_saved("s", "n");
  events.push_back(line("n"));
  const RunOutcome run = play(RunEnd::by_itself, events, {},
                              test_support::make_faulty_file_system({0, ENOSPC, room, 1, 0}));
  ASSERT_EQ(1u, run.boxes.size());
  EXPECT_EQ("Unhandled Error #75", run.boxes[0].caption);
  // Action 118 is the fourth print of the case, the bw line. Its number and line end are lost
  // together, so the h label follows straight on: "    bw(cm)=    h(cm)= 50 ".
  EXPECT_EQ("Line: 118 (in main module)\nPath/File access error\nContinue?", run.boxes[0].text);

  std::string expected = case_lines("V1", kAcceptedCaseNumbers);
  expected.erase(expected.find("    bw(cm)=") + 11, 6);  // " 20 \r\n" never reached the file
  EXPECT_EQ(expected, test_support::read_file(kReport));
}

TEST_F(ReportFileRun, WritesThatRunShortLoseNoByte) {
  std::vector<UserEvent> events = accepted_case_saved("s", "s");
  events.push_back(line("n"));
  const RunOutcome run =
      play(RunEnd::by_itself, events, {}, test_support::make_faulty_file_system({0, 0, 0, 0, 1}));
  // A write that takes only part of the bytes is no error: the rest is written after it, and no
  // box appears.
  EXPECT_TRUE(run.boxes.empty());
  EXPECT_EQ(kHeading + case_lines("V1", kAcceptedCaseNumbers), test_support::read_file(kReport));
}

TEST_F(ReportFileRun, ClosingTheWindowAtTheHeadingQuestionLeavesANewFileEmpty) {
  std::vector<UserEvent> events = accepted_case_saved("s", "");
  events.back() = test_support::close_window();
  play(RunEnd::closed, events);
  // The file is opened before the heading question is asked, so it exists by then, with nothing
  // printed to it yet.
  ASSERT_TRUE(std::filesystem::exists(kReport));
  EXPECT_EQ(0u, std::filesystem::file_size(kReport));
}

}  // namespace
