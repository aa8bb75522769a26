#pragma once

#include <string>
#include <string_view>

namespace console {

// Texts are byte strings of code page 437.
bool texts_equal(std::string_view a, std::string_view b);
std::string concat_texts(std::string_view a, std::string_view b);

}  // namespace console
