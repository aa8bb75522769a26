/*
 * Pins the heading texts and the box that frames them: a text may take at most the 67 bytes that
 * lie between the two one-byte borders of a 69-byte box line.
 */
#include "calculator/heading_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace calculator {
namespace {

TEST(HeadingTexts, KeepTheirFormBothRenderingsRelyOn) {
  for (std::string_view text : kHeadingTexts) {
    SCOPED_TRACE(std::string(text));
    // ASSERT stops the test here, because the check of text[1] below needs a second byte.
    ASSERT_GE(text.size(), 2u);
    EXPECT_LE(text.size(), 67u);
    EXPECT_EQ(' ', text[0]);
    EXPECT_NE(' ', text[1]);
    EXPECT_NE(' ', text.back());
    for (char c : text) EXPECT_TRUE(c >= 0x20 && c <= 0x7E) << int(c);
  }
  EXPECT_EQ(19u, kHeadingTexts[0].size());
  EXPECT_EQ(56u, kHeadingTexts[1].size());
  EXPECT_EQ(67u, kHeadingTexts[2].size());
  EXPECT_EQ(17u, kHeadingTexts[3].size());
  EXPECT_EQ(21u, kHeadingTexts[4].size());
  EXPECT_EQ(52u, kHeadingTexts[5].size());
  EXPECT_EQ(31u, kHeadingTexts[7].size());
}

TEST(HeadingBox, IsThirteenLinesOfSixtyNineBytes) {
  const auto lines = heading_box_lines();
  for (const std::string& line : lines) EXPECT_EQ(69u, line.size());

  EXPECT_EQ("\xC9" + std::string(67, '\xCD') + "\xBB", lines[0]);
  EXPECT_EQ("\xC8" + std::string(67, '\xCD') + "\xBC", lines[12]);
  // Blanks pad a text to the field: 19 bytes of text and 48 blanks make 67.
  EXPECT_EQ("\xBA Programa TORVEX318" + std::string(48, ' ') + "\xBA", lines[1]);
  // The third text fills the field: no blank before the right border.
  EXPECT_EQ("\xBA Versao tecnica 1: Dados bw, h e x o programa calcula y, Rc=Rfc, z,\xBA",
            lines[3]);
  EXPECT_EQ("\xBA Epfc, ffcd e Afc" + std::string(50, ' ') + "\xBA", lines[4]);
}

}  // namespace
}  // namespace calculator
