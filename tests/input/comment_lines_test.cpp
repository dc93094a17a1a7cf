#include "input/comment_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexto {
namespace {

std::vector<std::string> lines(std::string_view text) {
    std::vector<std::string> out;
    for (std::string_view l : commentLines(text)) out.emplace_back(l);
    return out;
}

using Lines = std::vector<std::string>;

TEST(CommentLines, CrLfSeparatesLinesAndLettersAbove127DoNot) {
    EXPECT_EQ(lines("Primeiro tempo\r\nSegundo"), (Lines{"Primeiro tempo", "Segundo"}));
    EXPECT_EQ(lines("A\xE7\xE3o \xC1rbitro\r\nfim"), (Lines{"A\xE7\xE3o \xC1rbitro", "fim"}));  // Ação Árbitro
    EXPECT_EQ(lines("a\r\n\r\nb"), (Lines{"a", "", "b"}));
    EXPECT_EQ(lines("a\r\n"), (Lines{"a"}));
    EXPECT_EQ(lines(""), Lines{});
}

TEST(CommentLines, ALoneControlCharacterBreaksWithoutEatingTheNextLetter) {
    EXPECT_EQ(lines("linha\nnova"), (Lines{"linha", "nova"}));
    EXPECT_EQ(lines("col\tuna"), (Lines{"col", "una"}));
    // A CR at the very end: the text ends there, nothing past it is read.
    EXPECT_EQ(lines("fim\r"), (Lines{"fim"}));
    // A NUL ends the text as in the file's fixed block.
    EXPECT_EQ(lines(std::string_view("um\r\ndois\0lixo\r\n", 15)), (Lines{"um", "dois"}));
}

}  // namespace
}  // namespace vexto
