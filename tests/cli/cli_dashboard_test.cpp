// vexto-cli heatmap and dashboard, run as the program itself; the page is opened in a real
// headless browser when one is installed.
#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "analysis/gif_export.h"
#include "analysis/gif_reader.h"
#include "analysis/heatmap_painter.h"
#include "analysis/marked_events.h"
#include "cli/cli_run.h"
#include "files/session_file.h"
#include "model/cp1252.h"
#include "numbers/dashboard_html.h"
#include "support/fakes.h"

namespace vexto {
namespace {

// A soccer session built to test escaping and layout. Player names and comments carry HTML markup,
// an ampersand, quotes, accented letters and a CRLF line break, and 40 events are generated from
// their index.
Session pageSession() {
    Session s;
    s.actions = defaultActions(SportKind::Soccer);
    s.roster[0] = {cp("<b>Zé & Cia</b>"), 7, {kShapeSquare, 0x0000FF}};
    s.roster[1] = {cp("Ângelo \"Gato\""), 10, {kShapeCircle, 0x00FFFF}};
    s.roster.count = 2;
    s.comments = cp("Primeiro tempo <script>alert(1)</script>\r\nSegundo tempo: ótimo");
    // For i from 0 to 39, the player is 10 when i is a multiple of 3 and 7 otherwise. The action
    // code is 7000 + i % 4, and the outcome is wrong on every fifth index (0, 5, ..., 35). The
    // last two values change with i so the events spread out; for example, i = 1 gives 46 and 67.
    for (std::uint32_t i = 0; i < 40; ++i)
        s.events.append({i % 3 == 0 ? 10u : 7u, 1, static_cast<std::uint8_t>(i), 0, 7000 + i % 4,
                         static_cast<std::uint8_t>(i % 5 == 0 ? kOutcomeWrong : kOutcomeCorrect), 40 + i * 6,
                         30 + (i * 37) % 150});
    return s;
}

class CliPictures : public ::testing::Test {
protected:
    test::TempDir dir;
    // Every test saves to the same jogo.vxs, so a second save in one test replaces the first.
    std::string save(const Session& s) {
        std::string error;
        EXPECT_TRUE(writeSessionFile(s, dir.path("jogo.vxs"), error)) << error;
        return dir.path("jogo.vxs");
    }
};

TEST_F(CliPictures, HeatmapWritesTheDensityOfTheFilteredEvents) {
    const Session s = pageSession();
    const std::string in = save(s);
    const test::CliResult r = test::runCli({"heatmap", in, dir.path("calor.gif"), "--width", "500", "--players", "7",
                                            "--actions", "7000,7001", "--outcome", "correct", "--to", "1:30:0"});
    ASSERT_EQ(r.status, 0) << r.err;
    AnalysisDef def;
    def.playerFilterEnabled = true;
    def.playerCount = 1;
    def.playerNumbers[0] = 7;
    def.actionFilterEnabled = true;
    def.actionCount = 2;
    def.actionCodes[0] = 7000;
    def.actionCodes[1] = 7001;
    def.outcomeMask = kOutcomeCorrect;
    def.timeFilterEnabled = true;
    // Only --to was given, so the expected filter starts at {0, 0, 0}.
    def.from = {0, 0, 0};
    def.to = {1, 30, 0};
    MarkedEventList marks;
    // More than two marks must pass the filters, so the byte comparison checks a picture with real
    // density rather than an empty field.
    ASSERT_GT(addAnalysis(marks, def, s.events, s.roster, false), 2u);
    std::string error;
    GifProgress progress;
    // 318 fits the soccer proportion for width 500: 500 x 385 / 605 = 318.2, with the fraction
    // dropped.
    ASSERT_TRUE(exportWindowAsGif(renderHeatmapPicture(500, 318, {SportKind::Soccer, 0, false}, marks),
                                  dir.path("esperado.gif"), &progress, error));
    EXPECT_EQ(test::readFile(dir.path("calor.gif")), test::readFile(dir.path("esperado.gif")));

    // Nothing selected: the bare field, as the analysis picture of no marks.
    ASSERT_EQ(test::runCli({"heatmap", in, dir.path("nada.gif"), "--players", "99"}).status, 0);
    ASSERT_EQ(test::runCli({"analysis", in, dir.path("campo.gif"), "--players", "99"}).status, 0);
    EXPECT_EQ(test::readFile(dir.path("nada.gif")), test::readFile(dir.path("campo.gif")));

    // heatmap must reject the analysis options --carries and --marker, and both heatmap and
    // dashboard need an output path.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"heatmap", in, dir.path("x.gif"), "--carries"},
                                                 {"heatmap", in, dir.path("x.gif"), "--marker", "6:0xFF"},
                                                 {"heatmap", in}, {"dashboard", in}}) {
        const test::CliResult bad = test::runCli(args);
        EXPECT_EQ(bad.status, 2) << args.back();
        EXPECT_NE(bad.err.find("uso:"), std::string::npos);
    }
    // A missing session exits with 1; the next check shows that none of these failures created
    // x.gif.
    EXPECT_EQ(test::runCli({"heatmap", dir.path("falta.vxs"), dir.path("x.gif")}).status, 1);
    EXPECT_FALSE(std::filesystem::exists(dir.path("x.gif")));
}

// The GIFs the page embeds, decoded from their data: URIs.
std::vector<std::string> embeddedGifs(const std::string& page) {
    std::vector<std::string> gifs;
    const std::string uri = "data:image/gif;base64,";
    // Each URI's data runs up to the next double quote and must hold only base64 characters before
    // Qt decodes it. Searching again from at + 1 steps past the current match, so each URI is
    // found once.
    for (std::size_t at = page.find(uri); at != std::string::npos; at = page.find(uri, at + 1)) {
        const std::size_t start = at + uri.size(), end = page.find('"', start);
        const std::string text = page.substr(start, end - start);
        EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
                  std::string::npos);
        gifs.push_back(QByteArray::fromBase64(QByteArray::fromStdString(text)).toStdString());
    }
    return gifs;
}

// Returns the first of the two Chromium paths that exists, or an empty string, which makes the
// dashboard test skip its browser part.
std::string chromium() {
    for (const char* path : {"/usr/bin/chromium", "/usr/bin/chromium-browser"})
        if (std::filesystem::exists(path)) return path;
    return "";
}

// Runs the browser on a page; its standard output goes to `out`.
int runBrowser(const std::string& browser, const test::TempDir& dir, const std::string& what, const std::string& page,
               const std::string& out) {
    // A fresh profile folder for each run, named with a random number, so the two runs in one test
    // do not share browser state.
    const std::string profile = dir.path("perfil-" + std::to_string(std::rand()));
    std::filesystem::create_directory(profile);
    // The command goes through the shell. timeout stops a browser that runs past 120 seconds, and
    // `what` is pasted in as it is so it can carry several flags. The browser's stderr goes to
    // navegador.err, which the assertions print on failure.
    const std::string command = "timeout 120 " + browser +
                                " --headless --no-sandbox --disable-gpu --disable-quic --no-first-run"
                                " --disable-background-networking --disable-component-update --disable-sync"
                                " --hide-scrollbars --user-data-dir=" + profile + " " + what + " file://" + page +
                                " >" + out + " 2>" + dir.path("navegador.err");
    // std::system returns the shell's wait status, so 0 means the command exited with 0.
    return std::system(command.c_str());
}

TEST_F(CliPictures, DashboardIsOneSelfContainedPage) {
    const Session s = pageSession();
    const std::string in = save(s);
    const test::CliResult r = test::runCli({"dashboard", in, dir.path("partida.html")});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string page = test::readFile(dir.path("partida.html"));

    EXPECT_NE(page.find("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"), std::string::npos);
    EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
    // Any script, stylesheet link, remote src or href, or CSS url() would make the page depend on
    // something outside the file.
    for (const char* outside : {"<script", "<link", "src=\"http", "href=\"http", "url("})
        EXPECT_EQ(page.find(outside), std::string::npos) << outside;
    EXPECT_NE(page.find("&lt;b&gt;Zé &amp; Cia&lt;/b&gt; (7)"), std::string::npos) << "names escaped, in UTF-8";
    // The CRLF in the session comments must appear as a plain "\n" in the page.
    EXPECT_NE(page.find("&lt;script&gt;alert(1)&lt;/script&gt;\nSegundo tempo: ótimo"), std::string::npos);

    const std::vector<std::string> gifs = embeddedGifs(page);
    ASSERT_EQ(gifs.size(), 3u);
    for (const std::string& gif : gifs) {
        const test::GifFile g = test::readGif(gif);
        EXPECT_EQ(g.width, 605);
        EXPECT_EQ(g.height, 385);
        // The decoded stream holds one entry per pixel, so width x height entries means each
        // picture is complete.
        EXPECT_EQ(g.stream.size(), 605u * 385u);
    }
    EXPECT_NE(gifs[1], gifs[2]) << "the correct and the wrong events lie in different places";

    const std::string browser = chromium();
    if (browser.empty()) GTEST_SKIP() << "chromium is not installed (scripts/deps installs it): the page was not opened";

    // The page as the browser builds it: tables, charts and pictures are there, and the
    // escaped names are text, not markup.
    ASSERT_EQ(runBrowser(browser, dir, "--dump-dom", dir.path("partida.html"), dir.path("dom.html")), 0)
        << test::readFile(dir.path("navegador.err"));
    const std::string dom = test::readFile(dir.path("dom.html"));
    ASSERT_NE(dom.find("<table id=\"equipe\">"), std::string::npos) << dom.substr(0, 2000);
    const auto count = [&](const std::string& what) {
        std::size_t n = 0;
        for (std::size_t at = dom.find(what); at != std::string::npos; at = dom.find(what, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("<tr><td>"), s.actions.size()) << "one row per action";
    EXPECT_EQ(count("<svg id=\"grafico-"), 2u);
    std::set<std::uint32_t> codes;
    for (const ActionDef& a : s.actions) codes.insert(a.code);
    // A std::set collects the action codes, so a code shared by several actions counts one bar.
    // The + 2 is one bar for each of the two players.
    EXPECT_EQ(count("<rect class=\"certo\""), codes.size() + 2u) << "a bar per code and per player";
    EXPECT_EQ(count("<img id="), 3u);
    EXPECT_EQ(count("src=\"data:image/gif;base64,"), 3u);
    // No "<b>Zé" in the DOM means the name was parsed as text, while its escaped form must still
    // be present.
    EXPECT_EQ(count("<b>Zé"), 0u);
    EXPECT_GT(count("&lt;b&gt;Zé &amp; Cia&lt;/b&gt;"), 0u);
    EXPECT_EQ(count("<script"), 0u);

    // On a phone's width the pictures and the bars are drawn.
    ASSERT_EQ(runBrowser(browser, dir, "--window-size=412,2600 --screenshot=" + dir.path("tela.png"),
                         dir.path("partida.html"), dir.path("tela.out")),
              0)
        << test::readFile(dir.path("navegador.err"));
    const QImage shot(QString::fromStdString(dir.path("tela.png")));
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.width(), 412);
    // A pixel matches a colour when every channel is within 7 of it, tolerating small differences
    // in the screenshot's colours.
    auto near = [](QRgb p, int r, int g, int b) {
        return std::abs(qRed(p) - r) < 8 && std::abs(qGreen(p) - g) < 8 && std::abs(qBlue(p) - b) < 8;
    };
    int grass = 0, correctBars = 0, wrongBars = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QRgb p = shot.pixel(x, y);
            grass += near(p, 20, 130, 20);
            correctBars += near(p, 0x2a, 0x9d, 0x3f);
            wrongBars += near(p, 0xd2, 0x38, 0x2b);
        }
    // Each pass over the screenshot counts grass pixels and the two bar colours; the thresholds
    // only require each to be present in quantity.
    EXPECT_GT(grass, 3 * 10000) << "three field pictures";
    EXPECT_GT(correctBars, 500);
    EXPECT_GT(wrongBars, 100);
    EXPECT_LE(shot.width(), 412) << "nothing wider than the phone";
}

}  // namespace
}  // namespace vexto
