/*
 * Tests conversion between UTF-8 and Windows-1252 bytes, and the cutting of text by clampText.
 */
#include <gtest/gtest.h>

#include "model/cp1252.h"

namespace vexto {
namespace {

TEST(Cp1252, RoundTripsPortugueseAndWindowsPunctuation) {
    const std::string utf8 = "Condução Finalização € “aspas” — ÇÃÕÉ";
    std::string bytes = utf8ToCp1252(utf8);
    // Eight two-byte letters lose one byte each, and the euro sign, both quotes and the dash lose
    // two each, so the CP1252 text is 16 bytes shorter.
    EXPECT_EQ(bytes.size(), std::string("Condução Finalização € “aspas” — ÇÃÕÉ").size() - 16);
    EXPECT_EQ(static_cast<unsigned char>(bytes[5]), 0xE7);  // ç
    EXPECT_EQ(cp1252ToUtf8(bytes), utf8);
}

TEST(Cp1252, UnmappableBecomesQuestionMarkAndStrayBytesPassThrough) {
    EXPECT_EQ(utf8ToCp1252("a\xE2\x88\x9E"), "a?");       // infinity sign
    EXPECT_EQ(utf8ToCp1252(std::string("\xE7\x61")), "\xE7\x61");  // already CP1252
    EXPECT_EQ(clampText(std::string("abc\0def", 7), 10), "abc");
    EXPECT_EQ(clampText("abcdef", 4), "abcd");
}

}  // namespace
}  // namespace vexto
