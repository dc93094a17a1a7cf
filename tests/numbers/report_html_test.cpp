/*
 * Pins the HTML report byte for byte. It starts with a head and an index of links to the team,
 * per-player and per-action sections, then writes each enabled section as tables of correct and
 * wrong counts with percentages and a total. Lines end in CR LF. Fixed accented text is passed
 * through cp so the expectations match the report's CP1252 bytes. Options switch each section on
 * or off independently, names are HTML-escaped everywhere they appear, and the index places
 * players three and actions two to a table row.
 */
#include "numbers/report_html.h"

#include <gtest/gtest.h>

#include "sample_session.h"

namespace vexto {
namespace {

using test::addEvents;
using test::sampleSession;

// Turns on exactly the chosen sections and leaves every other option at its default.
ReportOptions only(bool team, bool perPlayer, bool perAction) {
    ReportOptions o;
    o.includeTeam = team;
    o.includePerPlayer = perPlayer;
    o.includePerAction = perAction;
    return o;
}

// Every report begins with this head whatever the options, as the all-off test shows.
const std::string kHead = cp(
    "<html><title>Relatório de Análise Numérica do Vexto</title>\r\n"
    "<body bgcolor=#ffffff text=#000000 link=#800000 alink=#800000 vlink=#800080>\r\n"
    "<font size=5><b>Análise Numérica do Vexto</b></font><br><br>\r\n");
const std::string kTableStart =
    "<table border=2 cellpadding=2 cellspacing=2>\r\n"
    "<tr><td><b>Fundamento</b></td><td><b>Corretos</b></td><td>%</td><td><b>Errados</b></td>"
    "<td>%</td><td><b>Total</b></td></tr>\r\n";
// Per-action tables list players, so their first header cell is Jogador instead of Fundamento.
const std::string kPlayerTableStart =
    "<table border=2 cellpadding=2 cellspacing=2>\r\n"
    "<tr><td><b>Jogador</b></td><td><b>Corretos</b></td><td>%</td><td><b>Errados</b></td>"
    "<td>%</td><td><b>Total</b></td></tr>\r\n";
// 3 correct and 5 wrong of 8 give 37.50% and 62.50%.
const std::string kPasseRow =
    "<tr><td>Passe</td><td align=right>3</td><td align=right>37.50%</td>"
    "<td align=right>5</td><td align=right>62.50%</td><td align=right>8</td></tr>\r\n";

class HtmlReport : public ::testing::Test {
protected:
    void SetUp() override {
        s = sampleSession({{"Passe", 7000}}, {{"Goleiro", 7}});
        addEvents(s, 7000, 7, 3, 3);
        addEvents(s, 7000, 7, 4, 5);
    }
    Session s;
};

TEST_F(HtmlReport, EveryPieceInOrder) {
    const std::string goleiroRow =
        "<tr><td>Goleiro</td><td align=right>3</td><td align=right>37.50%</td>"
        "<td align=right>5</td><td align=right>62.50%</td><td align=right>8</td></tr>\r\n";
    // The order is: head; index list (team link, player link with its sub-table, action link with
    // its sub-table); close of the index; team table; one table per player; one table per action.
    // Index links show the bare name, while section headings add the shirt number. The byplay and
    // byaction anchors use positions, not numbers or codes.
    const std::string expected =
        kHead + "<ul>\r\n" +
        cp("<a href=\"#whole\"><b>Números do Time</b></a><br><br>\r\n"
           "<a href=\"#player\"><b>Números por Jogador</b></a><br>\r\n") +
        "<ul>\r\n<table border=0 cellpadding=1 cellspacing=10>\r\n"
        "<tr><td><a href=\"#byplay0\">Goleiro</a></td>\r\n</tr></table></ul><br>\r\n" +
        cp("<a href=\"#action\"><b>Números por Fundamento</b></a><br>\r\n") +
        "<ul>\r\n<table border=0 cellpadding=1 cellspacing=10>\r\n"
        "<tr><td><a href=\"#byaction0\">Passe</a><br></td>\r\n</tr></table></ul><br>\r\n"
        "</ul>\r\n"
        "</ul><br><hr>\r\n" +
        cp("<font size=4><b><a name=\"whole\">Números do Time</a></b></font><br>\r\n") +
        kTableStart + kPasseRow + "</table><br><hr>\r\n" +
        cp("<font size=4><b><a name=\"player\">Números por Jogador</a></b></font><br><br>\r\n") +
        "<font size=4><b><a name=\"byplay0\">Goleiro (7)</a></b></font><br>\r\n" + kTableStart +
        kPasseRow + "</table><br><br>\r\n<hr>\r\n" +
        cp("<font size=4><b><a name=\"action\">Números por Fundamento</a></b></font><br><br>\r\n") +
        "<font size=4><b><a name=\"byaction0\">Passe</a></b></font><br>\r\n" + kPlayerTableStart +
        goleiroRow + "</table><br><br>\r\n<hr>\r\n" + "</body></html>\r\n";
    EXPECT_EQ(formatHtmlReport(s, ReportOptions{}), expected);
}

TEST_F(HtmlReport, ZeroEventActionShowsZeroPercent) {
    // Drible has no events, yet its row is still written, with zero counts and 0.00%.
    s.actions.push_back({"Drible", 7002});
    EXPECT_NE(formatHtmlReport(s, only(true, false, false))
                  .find("<tr><td>Drible</td><td align=right>0</td><td align=right>0.00%</td>"
                        "<td align=right>0</td><td align=right>0.00%</td><td align=right>0</td></tr>\r\n"),
              std::string::npos);
}

TEST_F(HtmlReport, AllSectionsOffLeavesHeadAndEmptyContents) {
    // With every section off, only the empty index wrapper and the closing tags follow the head.
    EXPECT_EQ(formatHtmlReport(s, only(false, false, false)),
              kHead + "<ul>\r\n</ul><br><hr>\r\n</body></html>\r\n");
}

TEST_F(HtmlReport, EmptyRosterStillWritesThePerPlayerHeading) {
    // With an empty roster, the index sub-table opens and closes with no rows, and the section
    // heading is followed directly by the rule.
    s.roster.count = 0;
    EXPECT_EQ(formatHtmlReport(s, only(false, true, false)),
              kHead + "<ul>\r\n" +
                  cp("<a href=\"#player\"><b>Números por Jogador</b></a><br>\r\n") +
                  "<ul>\r\n<table border=0 cellpadding=1 cellspacing=10>\r\n</table></ul><br>\r\n"
                  "</ul><br><hr>\r\n" +
                  cp("<font size=4><b><a name=\"player\">Números por Jogador</a></b></font><br><br>\r\n") +
                  "<hr>\r\n</body></html>\r\n");
}

// Index rows: three players to a row, two actions to a row, a short last row closed after it.
TEST(HtmlReportIndex, RowsCloseAfterEveryThirdPlayerAndSecondAction) {
    // Builds n players P0.. and n actions A0.. with no events; only the layout of the index
    // matters here.
    auto session = [](int n) {
        Session s = sampleSession({}, {});
        for (int i = 0; i < n; ++i) {
            s.roster[static_cast<std::size_t>(i)].name = "P" + std::to_string(i);
            s.actions.push_back({"A" + std::to_string(i), 7000u + static_cast<std::uint32_t>(i)});
        }
        s.roster.count = n;
        return s;
    };
    auto p = [](int i) {
        return "<td><a href=\"#byplay" + std::to_string(i) + "\">P" + std::to_string(i) + "</a></td>\r\n";
    };
    auto a = [](int j) {
        return "<td><a href=\"#byaction" + std::to_string(j) + "\">A" + std::to_string(j) +
               "</a><br></td>\r\n";
    };
    const std::string open = "<ul>\r\n<table border=0 cellpadding=1 cellspacing=10>\r\n";
    const std::string close = "</table></ul><br>\r\n";

    // Seven players make rows of 3, 3 and 1. Seven actions make rows of 2, 2, 2 and 1. Each short
    // last row is closed before the table ends.
    const std::string seven = formatHtmlReport(session(7), only(false, true, true));
    EXPECT_NE(seven.find(open + "<tr>" + p(0) + p(1) + p(2) + "</tr><tr>" + p(3) + p(4) + p(5) +
                         "</tr><tr>" + p(6) + "</tr>" + close),
              std::string::npos);
    EXPECT_NE(seven.find(open + "<tr>" + a(0) + a(1) + "</tr><tr>" + a(2) + a(3) + "</tr><tr>" +
                         a(4) + a(5) + "</tr><tr>" + a(6) + "</tr>" + close + "</ul>\r\n"),
              std::string::npos);

    // Six fills the rows exactly, so no empty trailing row is opened.
    const std::string six = formatHtmlReport(session(6), only(false, true, true));
    EXPECT_NE(six.find(open + "<tr>" + p(0) + p(1) + p(2) + "</tr><tr>" + p(3) + p(4) + p(5) +
                       "</tr>" + close),
              std::string::npos);
    EXPECT_NE(six.find(open + "<tr>" + a(0) + a(1) + "</tr><tr>" + a(2) + a(3) + "</tr><tr>" +
                       a(4) + a(5) + "</tr>" + close + "</ul>\r\n"),
              std::string::npos);
}

TEST_F(HtmlReport, NamesAreEscapedEverywhereTheyAppear) {
    // Quotes, angle brackets and ampersands must be escaped in the index link, the section anchor
    // and the table cell of both the player and the action.
    s.roster[0].name = "Ze \"<b>\" & Cia";
    s.actions[0].name = "P<as>se&";
    const std::string html = formatHtmlReport(s, ReportOptions{});
    const std::string player = "Ze &quot;&lt;b&gt;&quot; &amp; Cia";
    const std::string action = "P&lt;as&gt;se&amp;";
    EXPECT_NE(html.find("<a href=\"#byplay0\">" + player + "</a>"), std::string::npos);
    EXPECT_NE(html.find("<a name=\"byplay0\">" + player + " (7)</a>"), std::string::npos);
    EXPECT_NE(html.find("<tr><td>" + player + "</td>"), std::string::npos);
    EXPECT_NE(html.find("<a href=\"#byaction0\">" + action + "</a>"), std::string::npos);
    EXPECT_NE(html.find("<a name=\"byaction0\">" + action + "</a>"), std::string::npos);
    EXPECT_NE(html.find("<tr><td>" + action + "</td>"), std::string::npos);
    // The raw forms must appear nowhere, so no single place may skip escaping.
    EXPECT_EQ(html.find("<b>\""), std::string::npos);
    EXPECT_EQ(html.find("se&<"), std::string::npos);
    // Accented names pass through as CP1252 bytes.
    EXPECT_EQ(escapeHtml(cp("João")), cp("João"));
}

}  // namespace
}  // namespace vexto
