/*
 * Prints the outcome of a case on the screen, one checked action per line, from values already
 * computed.
 */
#include "calculator/screen_report.h"

namespace calculator {

void print_rejection(ActionSteps& steps) {
  steps.empty_line(64);
  steps.text_line(65, "  Epfc > 1.5 % , aumente x");
  steps.empty_line(66);
  steps.empty_line(67);
}

// Called only when the strain is within the limit; it formats the stored singles and calculates
// nothing, so the screen and the report show the same values.
void print_results(ActionSteps& steps, const CaseVariables& v) {
  steps.text_line(84, "  Resultados:");
  steps.number_line(85, "   y(cm)=", v.y);
  steps.number_line(86, "   Rc(kN)=Rfc(kN)=", v.Rc);
  steps.number_line(87, "   z(cm)=", v.z);
  steps.number_line(88, "   MRd(kN.cm)=", v.MRd);
  steps.number_line(89, "   Epfc(%)=", v.Epfc);
  steps.number_line(90, "   ffcd(kN/cm2)=", v.ffcd);
  steps.number_line(91, "   Afc(cm2)=", v.Afc);
  steps.empty_line(94);
}

}  // namespace calculator
