#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "console/console.h"

namespace calculator {

// One helper per kind of action of the routine. Each ends with the action
// check under the action's number, so the routine reads as its list of
// numbered actions.
class ActionSteps {
 public:
  explicit ActionSteps(console::Console& console) : console_(console) {}

  console::Console& console() { return console_; }

  // The action check: runs only when the platform has asked for it.
  void check(std::uint32_t action) {
    if (console_.run().check_requested()) console_.run().after_statement_check(action);
  }
  // An action that is nothing but its check.
  void jump_target(std::uint32_t action) { check(action); }
  // A test: checked only when it holds, before the jump it selects.
  bool decision(std::uint32_t action, bool holds) {
    if (holds) check(action);
    return holds;
  }
  // An assignment or a formula.
  void store(std::uint32_t action, float& variable, float value) {
    variable = value;
    check(action);
  }

  // Screen lines.
  void empty_line(std::uint32_t action);
  void text_line(std::uint32_t action, std::string_view text);
  void number_line(std::uint32_t action, std::string_view label, float value);

  // Inputs: the prompt, then one typed line. A question adds "? " to its prompt.
  void input(std::uint32_t action, std::string_view prompt, std::string& target);
  void input(std::uint32_t action, std::string_view prompt, float& target);
  void question(std::uint32_t action, std::string_view prompt, std::string& answer);

  // Report file lines, each ended by CR LF.
  void file_line(std::uint32_t action, std::string_view text);
  void file_text_line(std::uint32_t action, std::string_view label, std::string_view text);
  void file_number_line(std::uint32_t action, std::string_view label, float value);

 private:
  void print_item(std::string_view item);
  // After an input: the run may have ended while it waited.
  void end_test_and_check(std::uint32_t action);

  console::Console& console_;
};

// The answer tests: exactly "n" or "N" declines.
bool declines(std::string_view answer);

}  // namespace calculator
