/*
 * Pins the plain-text report byte for byte. It begins with a three-line comment header, then, as
 * the options allow, a team table with one row per action, a table per roster player over the
 * actions, and a table per action over the roster players. Each heading is underlined by dashes
 * two characters longer than the heading. Columns are padded to fixed widths, and a long name
 * pushes the row rather than being cut. Names are written as their CP1252 bytes.
 */
#include "numbers/report_text.h"

#include <gtest/gtest.h>

#include "sample_session.h"

namespace vexto {
namespace {

using test::addEvents;
using test::sampleSession;

// Written as UTF-8 with plain line ends; the file holds CP1252 with CR LF.
std::string crlf(const std::string& utf8) {
    std::string out;
    // The text is converted first, so each accented letter is a single byte before the line ends
    // are rewritten.
    for (char ch : cp(utf8)) {
        // A CR goes in front of every LF; a CR already present in the input would be kept as it
        // is.
        if (ch == '\n') out += '\r';
        out += ch;
    }
    return out;
}

ReportOptions only(bool team, bool perPlayer, bool perAction) {
    ReportOptions o;
    o.includeTeam = team;
    o.includePerPlayer = perPlayer;
    o.includePerAction = perAction;
    return o;
}

// Every report starts with this header, even when no section is enabled.
const std::string kHeader = crlf(";\n; Relatório de Análise Numérica do Vexto\n;\n\n");

class TextReport : public ::testing::Test {
protected:
    void SetUp() override {
        s = sampleSession({{"Passe", 7000}, {"Drible", 7002}}, {{"Goleiro", 7}});
        addEvents(s, 7000, 7, 3, 3);
        addEvents(s, 7000, 7, 4, 5);
    }
    Session s;
};

TEST_F(TextReport, WholeTeamPartHasItsTitleAndOneRowPerAction) {
    // The name column is 25 wide. The correct and wrong columns are each 20 wide: a 6-wide count
    // and an 8-character percent, then padding. Rules are 70 dashes. The team section ends with
    // two blank lines.
    const std::string expected = crlf(R"(;
; Relatório de Análise Numérica do Vexto
;

Números do Time
-----------------
Fundamento               Corretos            Errados             Total
----------------------------------------------------------------------
Passe                    3     (37.50%)      5     (62.50%)      8
Drible                   0     (0.00%)       0     (0.00%)       0
----------------------------------------------------------------------


)");
    EXPECT_EQ(formatTextReport(s, only(true, false, false)), expected);
}

TEST_F(TextReport, EverySectionInOrder) {
    // Keeping only Passe gives each section a single row.
    s.actions.resize(1);
    const std::string team = crlf(R"(Números do Time
-----------------
Fundamento               Corretos            Errados             Total
----------------------------------------------------------------------
Passe                    3     (37.50%)      5     (62.50%)      8
----------------------------------------------------------------------


)");
    // "Números por Jogador: Goleiro (7)" is 32 characters: a rule of 34.
    const std::string perPlayer = crlf(R"(Números por Jogador: Goleiro (7)
----------------------------------
Fundamento               Corretos            Errados             Total
----------------------------------------------------------------------
Passe                    3     (37.50%)      5     (62.50%)      8
----------------------------------------------------------------------

)");
    // Per-action tables widen the name column to 35 and the rules to 80. The per-player and
    // per-action sections end with one blank line each.
    const std::string perAction = crlf(R"(Números por Fundamento: Passe
-------------------------------
Jogador                            Corretos            Errados             Total
--------------------------------------------------------------------------------
Goleiro                            3     (37.50%)      5     (62.50%)      8
--------------------------------------------------------------------------------

)");
    EXPECT_EQ(formatTextReport(s, ReportOptions{}), kHeader + team + perPlayer + perAction);
}

TEST_F(TextReport, LongNamesPushTheRowInsteadOfBeingCut) {
    const std::string longName(38, 'N');
    s.roster[0].name = longName;
    const std::string text = formatTextReport(s, only(false, false, true));
    // The 38-character name overflows the 35-wide column by 3. The gap before the percentage
    // shrinks from five spaces to two, so the percent and everything after it keep their columns.
    EXPECT_NE(text.find("\r\n" + longName + "3  (37.50%)      5     (62.50%)      8\r\n"),
              std::string::npos);
    // Exactly 35 characters also leaves no blank; 34 leaves one.
    s.roster[0].name = std::string(35, 'M');
    EXPECT_NE(formatTextReport(s, only(false, false, true)).find(std::string(35, 'M') + "3 "),
              std::string::npos);
    s.roster[0].name = std::string(34, 'M');
    EXPECT_NE(formatTextReport(s, only(false, false, true)).find(std::string(34, 'M') + " 3 "),
              std::string::npos);
}

TEST_F(TextReport, EmptyRosterLeavesNoPerPlayerSectionAndEmptyTablesPerAction) {
    // With an empty roster, the per-player part disappears entirely. Each action still gets its
    // heading, column header and two rules with nothing between them.
    s.roster.count = 0;
    EXPECT_EQ(formatTextReport(s, only(false, true, false)), kHeader);
    const std::string perAction = formatTextReport(s, only(false, false, true));
    EXPECT_EQ(perAction.substr(kHeader.size()),
              crlf("Números por Fundamento: Passe\n" + std::string(31, '-') + "\n") +
                  "Jogador                            Corretos            Errados             Total\r\n" +
                  std::string(80, '-') + "\r\n" + std::string(80, '-') + "\r\n\r\n" +
                  crlf("Números por Fundamento: Drible\n" + std::string(32, '-') + "\n") +
                  "Jogador                            Corretos            Errados             Total\r\n" +
                  std::string(80, '-') + "\r\n" + std::string(80, '-') + "\r\n\r\n");
}

TEST_F(TextReport, AllSectionsOffLeavesTheHeaderOnly) {
    EXPECT_EQ(formatTextReport(s, only(false, false, false)), kHeader);
}

TEST_F(TextReport, PercentagesDivideFirstAndZeroTotalsShowZero) {
    s = sampleSession({{"Passe", 7000}, {"Chute", 7004}}, {});
    // 23 correct and 137 wrong of 160, that is 14.375% and 85.625%.
    addEvents(s, 7000, 1, 3, 23);
    addEvents(s, 7000, 1, 4, 137);
    addEvents(s, 7004, 1, 3, 1);
    addEvents(s, 7004, 1, 4, 2);
    const std::string text = formatTextReport(s, only(true, false, false));
    // 23 of 160: the views show 14.38, the report 14.37.
    EXPECT_NE(text.find("Passe                    23    (14.37%)      137   (85.62%)      160\r\n"),
              std::string::npos);
    // 2 of 3 reads 66.67, so these values are rounded, not truncated.
    EXPECT_NE(text.find("Chute                    1     (33.33%)      2     (66.67%)      3\r\n"),
              std::string::npos);
}

TEST_F(TextReport, NamesStayCp1252Bytes) {
    s.roster[0].name = cp("João");
    const std::string text = formatTextReport(s, only(false, true, false));
    // The 29-character heading gets a 31-dash rule, and the name is written as its CP1252 bytes.
    EXPECT_NE(text.find("N\xFAmeros por Jogador: Jo\xE3o (7)\r\n" + std::string(31, '-') + "\r\n"),
              std::string::npos);
}

}  // namespace
}  // namespace vexto
