/*
 * Turns each numbered action of the routine into console or report-file calls followed by the
 * action check. Screen helpers print an item, end its line and then check. Input helpers print the
 * prompt, read one line into the caller's variable and test for the end of the run before
 * checking. File helpers write through the console to the report file, so the check comes once per
 * action however many writes it makes.
 */
#include "calculator/action_steps.h"

#include "console/number_text.h"
#include "console/texts.h"

namespace calculator {

using console::concat_texts;
using console::single_to_text;
using console::texts_equal;

// An answer other than these two, the empty one included, counts as consent.
bool declines(std::string_view answer) {
  return texts_equal(answer, "n") || texts_equal(answer, "N");
}

// The wrap is decided on the item's full length before any of it is printed, so the two calls must
// stay in this order.
void ActionSteps::print_item(std::string_view item) {
  console_.wrap_before_item(item);
  console_.print_text(item, false);
}

void ActionSteps::empty_line(std::uint32_t action) {
  console_.print_text("", true);
  check(action);
}

void ActionSteps::text_line(std::uint32_t action, std::string_view text) {
  print_item(text);
  console_.print_text("", true);
  check(action);
}

void ActionSteps::number_line(std::uint32_t action, std::string_view label, float value) {
  print_item(label);
  // The number and its blank form one item, so the wrap decision counts both; the label was a
  // separate item, so the number can wrap without it.
  print_item(concat_texts(single_to_text(value), " "));
  console_.print_text("", true);
  check(action);
}

void ActionSteps::input(std::uint32_t action, std::string_view prompt, std::string& target) {
  console_.print_text(prompt, false);
  console_.input_variables(target);
  end_test_and_check(action);
}

void ActionSteps::input(std::uint32_t action, std::string_view prompt, float& target) {
  console_.print_text(prompt, false);
  console_.input_variables(target);
  end_test_and_check(action);
}

void ActionSteps::question(std::uint32_t action, std::string_view prompt, std::string& answer) {
  console_.print_text(prompt, false);
  console_.print_text("? ", false);
  console_.input_variables(answer);
  end_test_and_check(action);
}

void ActionSteps::end_test_and_check(std::uint32_t action) {
  // Reading also returns when the run ends, possibly with a half-typed line in the target. This
  // test comes first so that the routine does not go on to use it.
  if (console_.run().end_requested()) console_.run().stop_program_thread();
  check(action);
}

void ActionSteps::file_line(std::uint32_t action, std::string_view text) {
  console_.print_text_to_file(text, false, true);
  check(action);
}

void ActionSteps::file_text_line(std::uint32_t action, std::string_view label,
                                 std::string_view text) {
  console_.print_text_to_file(label, false, false);
  console_.print_text_to_file(text, false, true);
  check(action);
}

void ActionSteps::file_number_line(std::uint32_t action, std::string_view label, float value) {
  console_.print_text_to_file(label, false, false);
  // The blank after the number is requested by a flag here, where number_line joins it to the
  // text.
  console_.print_text_to_file(single_to_text(value), true, true);
  check(action);
}

}  // namespace calculator
