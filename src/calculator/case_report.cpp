/*
 * Asks whether to save the accepted case and, unless declined, appends it to the report file,
 * after an optional heading. The values come from variables that compute_case_results has already
 * filled, and are written between one open and one close of the file.
 */
#include "calculator/case_report.h"

#include "calculator/heading_texts.h"

namespace calculator {

namespace {

void write_case_lines(ActionSteps& steps, const CaseVariables& v) {
  steps.file_line(115, "");
  steps.file_text_line(116, "  Caso: ", v.case_name);
  steps.file_line(117, "   Dados fixos");
  steps.file_number_line(118, "    bw(cm)=", v.bw);
  steps.file_number_line(119, "    h(cm)=", v.h);
  steps.file_number_line(120, "    fcd(kN/cm2)=", v.fcd);
  steps.file_line(121, "   Dado variavel");
  steps.file_number_line(122, "    x(cm)=", v.x);
  steps.file_line(123, "   Resultados:");
  steps.file_number_line(124, "    y(cm)=", v.y);
  steps.file_number_line(125, "    Rc(kN)=Rfc(kN)=", v.Rc);
  steps.file_number_line(126, "    z(cm)=", v.z);
  steps.file_number_line(127, "    MRd(kN.cm)=", v.MRd);
  steps.file_number_line(128, "    Epfc(%)=", v.Epfc);
  steps.file_number_line(129, "    ffcd(kN/cm2)=", v.ffcd);
  steps.file_number_line(130, "    Afc(cm2)=", v.Afc);
}

}  // namespace

void save_case_report(ActionSteps& steps, CaseVariables& v) {
  steps.question(95, " Imprimir os resultados em arquivo texto (s/n) ", v.save_answer);
  if (steps.decision(96, declines(v.save_answer))) return;

  // A failed open is raised as a run-time error inside Console rather than returned, so there is
  // no result to test here.
  steps.console().open_file(kReportFileName);
  steps.check(97);
  // This prompt already contains its question mark, so it goes through input; question would add a
  // second one.
  steps.input(98, " Imprimir cabecalho (s/n)? ", v.heading_answer);
  if (!steps.decision(99, declines(v.heading_answer))) write_report_heading(steps);

  // Both answers to the heading question meet here, and the case lines follow either way.
  steps.jump_target(114);
  write_case_lines(steps, v);
  steps.console().close_files();
  steps.check(132);
}

}  // namespace calculator
