/*
 * Turns a Season into report files: a text report and an HTML report that list every session (path
 * and summary, or the reason it was not read) before the shared report tables, and a CSV with one
 * row per team action and one per player and action. All three take their rows from
 * SeasonTotals::tables(). The CSV also reads teamPerMatch and cellsPerMatch, whose rows follow the
 * same order as tables(). Text and HTML are converted to CP1252, while the CSV stays UTF-8 and
 * converts the tables' CP1252 names back.
 */
#include "numbers/season_report.h"

#include <ctime>

#include "files/csv_export.h"
#include "model/cp1252.h"
#include "numbers/report_common.h"
#include "numbers/report_html.h"
#include "numbers/report_text.h"

namespace vexto {

namespace {

// "Futebol, 86 eventos, 10/03/2024 14:22" (UTF-8).
std::string fileSummary(const SeasonFile& f) {
    // The date starts empty, so if localtime_r fails the summary ends after "eventos, " with no
    // date.
    char when[32] = "";
    const std::time_t t = static_cast<std::time_t>(f.modified);
    std::tm local{};
    if (localtime_r(&t, &local)) std::strftime(when, sizeof when, "%d/%m/%Y %H:%M", &local);
    // Only exactly one event takes the singular; 0 gives "0 eventos".
    return std::string(sportInfo(f.sport).name) + ", " + std::to_string(f.events) +
           (f.events == 1 ? " evento, " : " eventos, ") + when;
}

const char* const kTitle = "Totais da Temporada do Vexto";

// Every free-text CSV field (paths, errors, names) goes through csvField with ',' as the
// separator.
std::string cell(const std::string& utf8) { return csvField(utf8, ','); }

// Appends five columns after the row's keys: correct, wrong, total, then the percent correct and
// percent wrong of that total.
void csvCounts(std::string& out, const OutcomeCounts& c) {
    out += ',';
    report::appendCount(out, c.correct);
    out += ',';
    report::appendCount(out, c.wrong);
    out += ',';
    report::appendCount(out, c.total());
    out += ',';
    report::appendShare(out, report::percent(c.correct, c.total()));
    out += ',';
    report::appendShare(out, report::percent(c.wrong, c.total()));
}

// The per-session columns; totals read without them leave them empty.
void csvPerMatch(std::string& out, const Season& season, const std::vector<std::vector<OutcomeCounts>>& rows,
                 std::size_t row) {
    // Writes one field per session, as many as the header has file columns, so the columns stay
    // aligned. An unread session, or a row past `rows` (empty without perMatch), still gets its
    // comma with nothing after it.
    for (std::size_t m = 0; m < season.files.size(); ++m) {
        out += ',';
        if (season.files[m].ok && row < rows.size()) report::appendCount(out, rows[row][m].total());
    }
    out += "\r\n";
}

}  // namespace

std::string formatSeasonText(const Season& season) {
    // The text report opens with ';' lines framing the title.
    std::string out = ";\r\n; " + cp(kTitle) + "\r\n;\r\n\r\n";
    appendTextHeading(out, cp("Sessões"));
    for (const SeasonFile& f : season.files)
        out += utf8ToCp1252(f.ok ? f.path + " (" + fileSummary(f) + ")" : "NÃO LIDO: " + f.error) + "\r\n";
    out += "\r\n\r\n";
    // Default options, so the season report uses the same tables as a default session report.
    appendTextReportTables(out, season.totals.tables(), ReportOptions{});
    return out;
}

std::string formatSeasonHtml(const Season& season) {
    std::string out;
    out += "<html><title>" + cp(kTitle) + "</title>\r\n";
    out += "<body bgcolor=#ffffff text=#000000 link=#800000 alink=#800000 vlink=#800080>\r\n";
    out += "<font size=5><b>" + cp(kTitle) + "</b></font><br><br>\r\n";
    out += "<font size=4><b>" + cp("Sessões") + "</b></font><br>\r\n<ul>\r\n";
    for (const SeasonFile& f : season.files) {
        if (f.ok)
            out += "<li>" + escapeHtml(utf8ToCp1252(f.path)) + " (" + utf8ToCp1252(fileSummary(f)) + ")</li>\r\n";
        else
            out += "<li><b>" + cp("NÃO LIDO") + ":</b> " + escapeHtml(utf8ToCp1252(f.error)) + "</li>\r\n";
    }
    out += "</ul><hr>\r\n";
    appendHtmlReportTables(out, season.totals.tables(), ReportOptions{});
    out += "</body></html>\r\n";
    return out;
}

std::string formatSeasonCsv(const Season& season) {
    // Ten fixed columns, then one per session in the order of season.files, matching the fields
    // that csvPerMatch writes.
    std::string out = "tipo,camisa,jogador,codigo,fundamento,certos,errados,total,pct_certos,pct_errados";
    for (const SeasonFile& f : season.files) out += ',' + cell(f.ok ? f.path : f.path + " (não lido: " + f.error + ")");
    out += "\r\n";
    const ReportTables t = season.totals.tables();
    // Both per-session lists follow the row order of tables(), so index a here is action a of t.
    const auto teamPerMatch = season.totals.teamPerMatch();
    const auto cellsPerMatch = season.totals.cellsPerMatch();
    std::vector<std::string> actionNames;
    // Names are converted once and reused for the team row and every player row.
    for (const std::string& a : t.actions) actionNames.push_back(cell(cp1252ToUtf8(a)));
    std::vector<std::string> codes;
    for (std::uint32_t code : t.codes) codes.push_back(std::to_string(code));
    for (std::size_t a = 0; a < t.actions.size(); ++a) {
        out += "equipe,,," + codes[a] + ',' + actionNames[a];
        csvCounts(out, t.team[a]);
        csvPerMatch(out, season, teamPerMatch, a);
    }
    for (std::size_t p = 0; p < t.players.size(); ++p) {
        const std::string player = std::to_string(t.players[p].number) + ',' + cell(cp1252ToUtf8(t.players[p].name));
        for (std::size_t a = 0; a < t.actions.size(); ++a) {
            out += "jogador," + player + ',' + codes[a] + ',' + actionNames[a];
            csvCounts(out, t.player(a, p));
            // cellsPerMatch is action-major: action a and player p sit at a * players + p. For
            // example, with 3 players, action 2 and player 1 use row 7.
            csvPerMatch(out, season, cellsPerMatch, a * t.players.size() + p);
        }
    }
    return out;
}

}  // namespace vexto
