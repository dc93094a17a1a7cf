/*
 * Builds the HTML report from ReportTables: a contents list of anchors, then the team table, one
 * table per roster player and one per action, each section only when its option is set. Labels
 * pass through escapeHtml before insertion, and headings are converted to CP1252 through cp. Every
 * table row comes from tableRow, which writes the correct and wrong counts, each with its share of
 * the row total, and then the total.
 */
#include "numbers/report_html.h"

#include "model/cp1252.h"
#include "numbers/report_common.h"

namespace vexto {

// Works byte by byte: only these four characters change, and a single quote passes through
// unchanged.
std::string escapeHtml(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        switch (ch) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += ch;
        }
    }
    return out;
}

namespace {

using report::appendf;
using report::percent;

void tableStart(std::string& out, const char* first) {
    out += "<table border=2 cellpadding=2 cellspacing=2>\r\n";
    // %% gives a literal percent sign in the two share columns, while the column names arrive as
    // %s arguments.
    appendf(out,
            "<tr><td><b>%s</b></td><td><b>%s</b></td><td>%%</td><td><b>%s</b></td>"
            "<td>%%</td><td><b>%s</b></td></tr>\r\n",
            first, "Corretos", "Errados", "Total");
}

void countAndShare(std::string& out, std::uint32_t count, std::uint32_t total) {
    out += "<td align=right>";
    report::appendCount(out, count);
    out += "</td><td align=right>";
    // percent gives 0 for a zero total, so an action with no events prints 0.00% in both share
    // cells.
    report::appendShare(out, percent(count, total));
    out += "%</td>";
}

void tableRow(std::string& out, const std::string& label, const OutcomeCounts& n) {
    out += "<tr><td>";
    out += escapeHtml(label);
    out += "</td>";
    countAndShare(out, n.correct, n.total());
    countAndShare(out, n.wrong, n.total());
    out += "<td align=right>";
    report::appendCount(out, n.total());
    out += "</td></tr>\r\n";
}

}  // namespace

std::string formatHtmlReport(const Session& s, const ReportOptions& options) {
    std::string out;
    out += "<html><title>" + cp("Relatório de Análise Numérica do Vexto") + "</title>\r\n";
    out += "<body bgcolor=#ffffff text=#000000 link=#800000 alink=#800000 vlink=#800080>\r\n";
    out += "<font size=5><b>" + cp("Análise Numérica do Vexto") + "</b></font><br><br>\r\n";
    appendHtmlReportTables(out, reportTablesOf(s), options);
    out += "</body></html>\r\n";
    return out;
}

void appendHtmlReportTables(std::string& out, const ReportTables& t, const ReportOptions& options) {
    const std::vector<std::string>& actions = t.actions;
    const std::size_t players = t.players.size();
    const std::string teamTitle = cp("Números do Time");
    const std::string playerTitle = cp("Números por Jogador");
    const std::string actionTitle = cp("Números por Fundamento");

    // Table of contents.
    out += "<ul>\r\n";
    if (options.includeTeam)
        out += "<a href=\"#whole\"><b>" + teamTitle + "</b></a><br><br>\r\n";
    if (options.includePerPlayer) {
        out += "<a href=\"#player\"><b>" + playerTitle + "</b></a><br>\r\n";
        out += "<ul>\r\n<table border=0 cellpadding=1 cellspacing=10>\r\n";
        for (std::size_t i = 0; i < players; ++i) {
            // Players go three to a row: a row opens at index 0, 3, 6 and closes at 2, 5, 8. With
            // 4 players the row opened at index 3 is left open, and the check after the loop
            // closes it.
            if (i % 3 == 0) out += "<tr>";
            // The index in byplay%zu matches the anchor written for the same player further down,
            // so each contents link reaches its section.
            appendf(out, "<td><a href=\"#byplay%zu\">%s</a></td>\r\n", i,
                    escapeHtml(t.players[i].name).c_str());
            if (i % 3 == 2) out += "</tr>";
        }
        if (players % 3 != 0) out += "</tr>";
        out += "</table></ul><br>\r\n";
    }
    if (options.includePerAction) {
        out += "<a href=\"#action\"><b>" + actionTitle + "</b></a><br>\r\n";
        out += "<ul>\r\n<table border=0 cellpadding=1 cellspacing=10>\r\n";
        for (std::size_t j = 0; j < actions.size(); ++j) {
            // Actions go two to a row, following the same open and close rule in pairs.
            if (j % 2 == 0) out += "<tr>";
            appendf(out, "<td><a href=\"#byaction%zu\">%s</a><br></td>\r\n", j,
                    escapeHtml(actions[j]).c_str());
            if (j % 2 == 1) out += "</tr>";
        }
        if (actions.size() % 2 != 0) out += "</tr>";
        out += "</table></ul><br>\r\n";
        out += "</ul>\r\n";
    }
    out += "</ul><br><hr>\r\n";

    if (options.includeTeam) {
        out += "<font size=4><b><a name=\"whole\">" + teamTitle + "</a></b></font><br>\r\n";
        tableStart(out, "Fundamento");
        // team is read by the same index as actions, so it needs an entry for each action row.
        for (std::size_t a = 0; a < actions.size(); ++a) tableRow(out, actions[a], t.team[a]);
        out += "</table><br><hr>\r\n";
    }

    if (options.includePerPlayer) {
        out += "<font size=4><b><a name=\"player\">" + playerTitle + "</a></b></font><br><br>\r\n";
        for (std::size_t i = 0; i < players; ++i) {
            // %d takes the int32 shirt number, and the name is escaped here as it was in the
            // contents.
            appendf(out, "<font size=4><b><a name=\"byplay%zu\">%s (%d)</a></b></font><br>\r\n", i,
                    escapeHtml(t.players[i].name).c_str(), t.players[i].number);
            tableStart(out, "Fundamento");
            for (std::size_t a = 0; a < actions.size(); ++a)
                tableRow(out, actions[a], t.player(a, i));
            out += "</table><br><br>\r\n";
        }
        out += "<hr>\r\n";
    }

    if (options.includePerAction) {
        out += "<font size=4><b><a name=\"action\">" + actionTitle + "</a></b></font><br><br>\r\n";
        for (std::size_t j = 0; j < actions.size(); ++j) {
            appendf(out, "<font size=4><b><a name=\"byaction%zu\">%s</a></b></font><br>\r\n", j,
                    escapeHtml(actions[j]).c_str());
            tableStart(out, "Jogador");
            // The same cells read the other way: action j is fixed, with one row per player.
            for (std::size_t i = 0; i < players; ++i)
                tableRow(out, t.players[i].name, t.player(j, i));
            out += "</table><br><br>\r\n";
        }
        out += "<hr>\r\n";
    }
}

}  // namespace vexto
