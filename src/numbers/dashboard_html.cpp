/*
 * Builds the one-page HTML match report from the session's report tables. formatDashboard writes
 * the head with its inline style, the team table, and two SVG bar charts drawn by barChart. It
 * then adds three GIF pictures embedded by base64 as data URIs, and the comments. The charts use
 * only the first action of each code, and the player bars sum over those same actions. Model text
 * is CP1252 and goes through html(), which converts it to UTF-8 and escapes it; the file name is
 * already UTF-8 and is only escaped.
 */
#include "numbers/dashboard_html.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/cp1252.h"
#include "numbers/report_common.h"
#include "numbers/report_html.h"
#include "numbers/report_tables.h"

namespace vexto {

namespace {

// Model text (CP1252) as HTML text.
std::string html(const std::string& cp1252) { return escapeHtml(cp1252ToUtf8(cp1252)); }

std::string count(std::uint32_t n) { return std::to_string(n); }

// The number comes from report::percent and its formatting from report::appendShare, so the table
// shows the reports' values; only the percent sign is added here.
std::string share(std::uint32_t n, std::uint32_t total) {
    std::string out;
    report::appendShare(out, report::percent(n, total));
    return out + "%";
}

// The label is inserted into the SVG as it stands, so callers escape it first.
struct Bar {
    std::string label;  // HTML text
    OutcomeCounts counts;
};

// Horizontal bars, correct then wrong, each row's label above its bar. The drawing is 400
// units wide and scales with the page.
std::string barChart(const std::string& id, const std::string& caption, const std::vector<Bar>& bars) {
    // kBarSpace is 400 - 4 - 70 = 326 units; the row with the largest total fills it.
    constexpr int kWidth = 400, kLabelHeight = 16, kBarHeight = 14, kPitch = 38, kTop = 30, kBarLeft = 4;
    constexpr int kBarSpace = kWidth - kBarLeft - 70;  // room for the numbers after the longest bar
    // most starts at 1, so a chart whose rows are all zero divides by one and draws empty bars.
    std::uint32_t most = 1;
    for (const Bar& b : bars) most = std::max(most, b.counts.total());
    // The legend takes 30 units, each row 38, with 4 below; three rows give 30 + 114 + 4 = 148.
    const int height = kTop + static_cast<int>(bars.size()) * kPitch + 4;
    // id and caption go into attributes unescaped, so they must be plain text without quotes.
    std::string out = "<svg id=\"" + id + "\" class=\"chart\" viewBox=\"0 0 " + std::to_string(kWidth) + " " +
                      std::to_string(height) + "\" role=\"img\" aria-label=\"" + caption +
                      "\" xmlns=\"http://www.w3.org/2000/svg\">\n";
    out += "<rect x=\"4\" y=\"6\" width=\"12\" height=\"12\" class=\"certo\"/>"
           "<text x=\"20\" y=\"17\">Certos</text>"
           "<rect x=\"84\" y=\"6\" width=\"12\" height=\"12\" class=\"errado\"/>"
           "<text x=\"100\" y=\"17\">Errados</text>\n";
    int y = kTop;
    for (const Bar& b : bars) {
        // Each count scales against the largest row total and rounds to nearest: with most 20 and
        // 5 correct, 5 * 326 / 20 = 81.5 becomes 82.
        const int correct = static_cast<int>(static_cast<double>(b.counts.correct) * kBarSpace / most + 0.5);
        const int wrong = static_cast<int>(static_cast<double>(b.counts.wrong) * kBarSpace / most + 0.5);
        out += "<g class=\"row\"><text x=\"" + std::to_string(kBarLeft) + "\" y=\"" + std::to_string(y + 12) + "\">" +
               b.label + "</text>";
        const int barTop = y + kLabelHeight;
        out += "<rect class=\"certo\" x=\"" + std::to_string(kBarLeft) + "\" y=\"" + std::to_string(barTop) +
               "\" width=\"" + std::to_string(correct) + "\" height=\"" + std::to_string(kBarHeight) + "\"><title>" +
               count(b.counts.correct) + " certos</title></rect>";
        // The wrong segment starts where the correct one ends, so each row is one stacked bar.
        out += "<rect class=\"errado\" x=\"" + std::to_string(kBarLeft + correct) + "\" y=\"" +
               std::to_string(barTop) + "\" width=\"" + std::to_string(wrong) + "\" height=\"" +
               std::to_string(kBarHeight) + "\"><title>" + count(b.counts.wrong) + " errados</title></rect>";
        // The counts text sits 6 units past the bar's end, in the 70 units kept free on the right.
        out += "<text class=\"n\" x=\"" + std::to_string(kBarLeft + correct + wrong + 6) + "\" y=\"" +
               std::to_string(barTop + 12) + "\">" + count(b.counts.correct) + " / " + count(b.counts.wrong) +
               "</text></g>\n";
        y += kPitch;
    }
    out += "</svg>\n";
    return out;
}

// All three pictures share the width and height from DashboardPictures; the stylesheet then scales
// each image to its grid column.
std::string picture(const std::string& id, const std::string& caption, const std::string& gif, const DashboardPictures& p) {
    return "<figure><img id=\"" + id + "\" width=\"" + std::to_string(p.width) + "\" height=\"" +
           std::to_string(p.height) + "\" alt=\"" + caption + "\" src=\"data:image/gif;base64," + base64(gif) +
           "\"><figcaption>" + caption + "</figcaption></figure>\n";
}

const char* const kStyle =
    "body{font-family:'Liberation Sans',Arial,Helvetica,sans-serif;color:#222;background:#fff;"
    "margin:0 auto;max-width:980px;padding:10px 14px;line-height:1.35}\n"
    "h1{font-size:1.5em;margin:.3em 0}h2{font-size:1.15em;margin:1.4em 0 .5em;padding-bottom:.2em;"
    "border-bottom:2px solid #14821a}\n"
    ".meta{color:#555;margin:0}.scroll{overflow-x:auto}\n"
    "table{border-collapse:collapse;width:100%;font-variant-numeric:tabular-nums}\n"
    "th,td{padding:5px 8px;border-bottom:1px solid #ddd;text-align:right;white-space:nowrap}\n"
    "th:first-child,td:first-child{text-align:left;white-space:normal}th{background:#eef5ee}\n"
    ".chart{display:block;width:100%;max-width:560px;height:auto;font-size:13px}\n"
    ".chart .certo{fill:#2a9d3f}.chart .errado{fill:#d2382b}.chart .n{fill:#444}\n"
    ".pictures{display:grid;grid-template-columns:repeat(auto-fit,minmax(260px,1fr));gap:14px}\n"
    "figure{margin:0}img{display:block;width:100%;height:auto}figcaption{color:#555;margin-top:4px}\n"
    ".comments{white-space:pre-wrap;background:#f5f5f5;padding:8px 10px;border-radius:4px}\n"
    "@media (max-width:480px){body{padding:8px}th,td{padding:4px 3px;font-size:.85em}}\n";

}  // namespace

// Each 3-byte group becomes four 6-bit digits. A final group of one byte gives two digits and
// "==", and one of two bytes gives three digits and "="; "Ma" encodes to "TWE=".
std::string base64(const std::string& bytes) {
    static const char* const digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Writing i + 2 < size avoids size - 2, which would wrap around for inputs shorter than three
    // bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        // The casts through unsigned char keep bytes above 127 from sign-extending into the upper
        // bits.
        const std::uint32_t v = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16 |
                                static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8 |
                                static_cast<unsigned char>(bytes[i + 2]);
        out += digits[v >> 18];
        out += digits[(v >> 12) & 63];
        out += digits[(v >> 6) & 63];
        out += digits[v & 63];
    }
    if (i < bytes.size()) {
        const bool two = i + 1 < bytes.size();
        const std::uint32_t v = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16 |
                                (two ? static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8 : 0u);
        out += digits[v >> 18];
        out += digits[(v >> 12) & 63];
        out += two ? digits[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::string formatDashboard(const Session& s, const DashboardPictures& pictures) {
    const ReportTables t = reportTablesOf(s);
    // With no '/', find_last_of gives npos, and npos + 1 wraps to 0, keeping the whole name. An
    // empty file name leaves the title and the meta line without a name.
    std::string name = s.sessionFileName.substr(s.sessionFileName.find_last_of('/') + 1);
    name = escapeHtml(name);  // file names are UTF-8 already

    std::string out = "<!DOCTYPE html>\n<html lang=\"pt-BR\">\n<head>\n<meta charset=\"utf-8\">\n"
                      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
    out += "<title>Relatório da Partida" + (name.empty() ? "" : " - " + name) + "</title>\n";
    out += std::string("<style>\n") + kStyle + "</style>\n</head>\n<body>\n";
    // "evento" is used only for exactly one event; zero and larger counts read "eventos".
    out += "<h1>Relatório da Partida</h1>\n<p class=\"meta\">" + std::string(sportInfo(s.sport).name) + " &middot; " +
           std::to_string(s.events.size()) + (s.events.size() == 1 ? " evento" : " eventos") +
           (name.empty() ? "" : " &middot; " + name) + "</p>\n";

    out += "<h2>Números do Time</h2>\n<div class=\"scroll\"><table id=\"equipe\">\n<thead><tr><th>Fundamento</th>"
           "<th>Corretos</th><th>%</th><th>Errados</th><th>%</th><th>Total</th></tr></thead>\n<tbody>\n";
    // The table keeps one row per entry in table order, including duplicated codes, unlike the
    // charts below.
    for (std::size_t a = 0; a < t.actions.size(); ++a) {
        const OutcomeCounts& n = t.team[a];
        out += "<tr><td>" + html(t.actions[a]) + "</td><td>" + count(n.correct) + "</td><td>" +
               share(n.correct, n.total()) + "</td><td>" + count(n.wrong) + "</td><td>" + share(n.wrong, n.total()) +
               "</td><td>" + count(n.total()) + "</td></tr>\n";
    }
    out += "</tbody></table></div>\n";

    // The charts count each code once, as a season does: a table may name a code twice.
    std::vector<Bar> actionBars;
    std::vector<std::size_t> distinct;
    for (std::size_t a = 0; a < t.actions.size(); ++a) {
        // An action is skipped when its code already appears earlier in t.codes; with codes {A, B,
        // A}, rows 0 and 1 become bars and row 2 is left out.
        if (std::find(t.codes.begin(), t.codes.begin() + static_cast<std::ptrdiff_t>(a), t.codes[a]) !=
            t.codes.begin() + static_cast<std::ptrdiff_t>(a))
            continue;
        distinct.push_back(a);
        actionBars.push_back({html(t.actions[a]), t.team[a]});
    }
    std::vector<Bar> playerBars;
    for (std::size_t p = 0; p < t.players.size(); ++p) {
        OutcomeCounts sum;
        // Summing over the distinct indexes only keeps an action listed twice from counting twice
        // in a player's bar.
        for (std::size_t a : distinct) {
            sum.correct += t.player(a, p).correct;
            sum.wrong += t.player(a, p).wrong;
        }
        playerBars.push_back({html(t.players[p].name) + " (" + std::to_string(t.players[p].number) + ")", sum});
    }
    out += "<h2>Certos e errados por fundamento</h2>\n" +
           barChart("grafico-fundamentos", "Certos e errados por fundamento", actionBars);
    out += "<h2>Certos e errados por jogador</h2>\n" +
           barChart("grafico-jogadores", "Certos e errados por jogador", playerBars);

    out += "<h2>Imagens</h2>\n<div class=\"pictures\">\n";
    out += picture("marcadores", "Todos os eventos", pictures.markers, pictures);
    out += picture("calor-certos", "Mapa de calor dos certos", pictures.heatCorrect, pictures);
    out += picture("calor-errados", "Mapa de calor dos errados", pictures.heatWrong, pictures);
    out += "</div>\n";

    std::string comments = cp1252ToUtf8(s.comments);
    // Removing every '\r' turns CRLF line ends into plain LF, which the pre-wrap comments box
    // shows as line breaks.
    comments.erase(std::remove(comments.begin(), comments.end(), '\r'), comments.end());
    out += "<h2>Comentários</h2>\n<div id=\"comentarios\" class=\"comments\">" + escapeHtml(comments) + "</div>\n";
    out += "</body>\n</html>\n";
    return out;
}

}  // namespace vexto
