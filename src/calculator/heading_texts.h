#pragma once

#include <array>
#include <string>
#include <string_view>

#include "calculator/action_steps.h"

namespace calculator {

// The eleven heading texts, each beginning with one blank. The same bytes
// serve the box on the screen and the heading in the report file.
inline constexpr std::array<std::string_view, 11> kHeadingTexts = {
    " Programa TORVEX318",
    " Flexao Simples em Secao Retangular com Fibra de Carbono",
    " Versao tecnica 1: Dados bw, h e x o programa calcula y, Rc=Rfc, z,",
    " Epfc, ffcd e Afc",
    " Revisao 0: 11/2/2025",
    " Versao comercial 2: demo com fcd = 1.07 kN/cm2 fixo",
    " Equipe TORVEX318",
    " eng civil estruturas fundacoes",
    " https://torvex318.example.org",
    " https://example.org/torvex318",
    " contato@torvex318.example.org",
};

// The box's 13 lines of 69 bytes: the top line, a line per heading text
// filled out with blanks to the 67-byte field, the bottom line; code page 437
// double-line box characters.
std::array<std::string, 13> heading_box_lines();

// An empty line and the box, on the screen.
void print_heading_box(ActionSteps& steps);
// An empty line and the eleven texts, in the report file.
void write_report_heading(ActionSteps& steps);

}  // namespace calculator
