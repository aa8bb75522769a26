/*
 * Builds the reference texts that the tests compare with the program's screen and report file. One
 * list of eleven heading texts feeds both the framed box and the report's CR LF lines, so the two
 * cannot drift apart. The single reference case has its results spelled out twice, because screen
 * and report lay them out differently.
 */
#include "expected.h"

#include <string_view>

#include "calculator/heading_texts.h"

namespace e2e {

namespace {

std::vector<std::string> heading_texts() {
  // Each chosen text keeps its own position in the list: chosen[6] is the seventh entry.
  const auto& chosen = calculator::kHeadingTexts;
  return {
      " Programa TORVEX318",
      " Flexao Simples em Secao Retangular com Fibra de Carbono",
      " Versao tecnica 1: Dados bw, h e x o programa calcula y, Rc=Rfc, z,",
      " Epfc, ffcd e Afc",
      " Revisao 0: 11/2/2025",
      " Versao comercial 2: demo com fcd = 1.07 kN/cm2 fixo",
      std::string(chosen[6]),
      " eng civil estruturas fundacoes",
      std::string(chosen[8]),
      std::string(chosen[9]),
      std::string(chosen[10]),
  };
}

}  // namespace

std::vector<std::string> heading_box() {
  std::vector<std::string> rows;
  rows.push_back("\xC9" + std::string(67, '\xCD') + "\xBB");
  // Taken by value because resize changes it: short texts are padded and long ones cut to 67
  // bytes, which makes 69 with both borders.
  for (std::string text : heading_texts()) {
    text.resize(67, ' ');
    rows.push_back("\xBA" + text + "\xBA");
  }
  rows.push_back("\xC8" + std::string(67, '\xCD') + "\xBC");
  return rows;
}

std::string report_heading() {
  std::string lines = "\r\n";
  for (const auto& text : heading_texts()) lines += text + "\r\n";
  return lines;
}

// The figures agree with one another: 50 - 16 / 2 = 42 and 291.04 * 42 = 12223.68.
std::vector<std::string> results_block() {
  return {
      "  Resultados:",
      "   y(cm)= 16 ",
      "   Rc(kN)=Rfc(kN)= 291.04 ",
      "   z(cm)= 42 ",
      "   MRd(kN.cm)= 12223.68 ",
      "   Epfc(%)= .525 ",
      "   ffcd(kN/cm2)= 119.7 ",
      "   Afc(cm2)= 2.431412 ",
      "",
  };
}

// Indents one blank more than the screen does and has no closing empty line.
std::string report_case(const std::string& name) {
  return "\r\n"
         "  Caso: " +
         name +
         "\r\n"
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
}

}  // namespace e2e
