#pragma once

#include <string>

namespace calculator {

// The run's variables: one storage place each for the whole run, created
// before the first action and never reset. Each case sets what it reads
// afresh, except the fixed data bw, h and fcd, which carry over from the last
// case that entered them.
struct CaseVariables {
  // Case data
  std::string case_name;
  float bw = 0;   // section width, cm
  float h = 0;    // section height, cm
  float fcd = 0;  // design concrete strength, kN/cm2
  float x = 0;    // trial depth of the neutral axis, cm

  // Case results
  float y = 0;     // depth of the compressed block, cm
  float Rc = 0;    // compression force, equal to the fibre force Rfc, kN
  float z = 0;     // lever arm, cm
  float MRd = 0;   // resisting moment, kN.cm
  float Epfc = 0;  // fibre strain, %
  float ffcd = 0;  // fibre design stress, kN/cm2
  float Afc = 0;   // required fibre area, cm2

  // Answers
  std::string fixed_data_answer;
  std::string save_answer;
  std::string heading_answer;
  std::string again_answer;
};

}  // namespace calculator
