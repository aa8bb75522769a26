/*
 * Compares and joins texts byte by byte; the join reserves the full length first and so needs at
 * most one allocation.
 */
#include "console/texts.h"

namespace console {

bool texts_equal(std::string_view a, std::string_view b) { return a == b; }

std::string concat_texts(std::string_view a, std::string_view b) {
  std::string joined;
  joined.reserve(a.size() + b.size());
  joined.append(a).append(b);
  return joined;
}

}  // namespace console
