#pragma once

#include <string>
#include <string_view>

#include "console/display.h"
#include "console/line_field.h"
#include "console/report_file.h"
#include "console/run_control.h"

namespace console {

// The operations the routine calls: the text console, the line input, the
// report file and the run control. While a run-time error is pending, the
// printing, input and file operations do nothing.
class Console {
 public:
  Console(Display& display, RunControl& run, ReportFile& file)
      : display_(display), run_(run), file_(file) {}

  void set_text_colors(int foreground, int background);
  void set_window_title(std::string_view title);
  void clear_screen();
  void print_text(std::string_view text, bool line_end);
  void wrap_before_item(std::string_view item);

  // The line input: clears the target, reads one typed line into it and ends
  // the screen line after Enter. Returns at once when the run is ending.
  void input_variables(std::string& target);
  void input_variables(float& target);

  void open_file(const char* name);
  void print_text_to_file(std::string_view text, bool trailing_blank, bool line_end);
  void close_files();

  RunControl& run() { return run_; }

 private:
  // Reads one line of the given kind; the line as typed up to Enter, or as far
  // as it got when the run ends first.
  std::string read_line(FieldKind kind);

  Display& display_;
  RunControl& run_;
  ReportFile& file_;
};

}  // namespace console
