#pragma once

#include <string>
#include <vector>

namespace e2e {

// What the program shows and writes, written out by hand from the dialogue's
// texts. The lines that the author chose (name, web and e-mail lines) come
// from the program's own heading texts.

// The heading box: 13 rows of 69 bytes.
std::vector<std::string> heading_box();
// The report file's heading: an empty line and the eleven texts, CR LF each.
std::string report_heading();

// The case bw 20, h 50, x 20 (fcd 1.07): its results block on the screen,
// nine rows from "  Resultados:" to the empty row.
std::vector<std::string> results_block();
// ... and its case lines in the report file, as saved under `name`.
std::string report_case(const std::string& name);

// The prompts.
inline constexpr const char* kCasePrompt = "  Caso: ";
inline constexpr const char* kFixedDataPrompt = "  Deseja incluir dados fixos (s/n) ? ";
inline constexpr const char* kSavePrompt = " Imprimir os resultados em arquivo texto (s/n) ? ";
inline constexpr const char* kHeadingPrompt = " Imprimir cabecalho (s/n)? ";
inline constexpr const char* kMoreCasesPrompt = " Voltar para calcular mais casos (s/n)? ";

}  // namespace e2e
