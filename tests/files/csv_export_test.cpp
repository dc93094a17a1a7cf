// The CSV export read back with a strict RFC 4180 reader, field by field.
#include <gtest/gtest.h>

#include "files/csv_export.h"
#include "model/cp1252.h"
#include "model/session.h"
#include "support/fakes.h"
#include "support/rfc4180.h"

namespace vexto {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Names that need quoting under either separator, with accents stored as CP1252.
Session awkwardSession() {
    // Roster names are stored as CP1252 through cp, while the expected rows hold the same text as
    // plain literals, so the export must turn each name back; the quotes, comma and semicolon
    // force quoting under one separator or the other.
    Session s;
    s.roster[0] = {cp("Zé \"Foguete\", o 10"), 7, {}};
    s.roster[1] = {cp("Ação; Ñandú"), 10, {}};
    s.roster[2] = {"Repetido", 7, {}};  // a second 7: the first one names the number
    s.roster.count = 3;
    // Action names carry commas, quotes and a trailing semicolon too; each event's name column
    // comes from the entry with its code.
    s.actions = {{"Passe, curto", 7000}, {cp("Chute \"forte\""), 7001}, {"Drible;", 7002},
                 {cp("Condução"), 7006}};
    // A carry (start, two inner points, end), then loose events.
    s.events.append({7, 1, 12, 30, 7000, 3, 330, 210});
    // The inner points of the carry use code 7006; one sits near the corner and gives negative
    // metres.
    s.events.append({7, 1, 12, 31, 7006, 3, 3, 3});
    s.events.append({7, 1, 12, 32, 7006, 3, 150, 100});
    s.events.append({7, 1, 12, 33, 7001, 4, 165, 105});
    // Player 99 is in no roster slot and code 9999 in no action, so this row gets an empty name
    // and "<Indefinido>".
    s.events.append({99, 2, 0, 5, 9999, 0, 0, 0});
    // Minutes above 99 are kept: 100:07 becomes 6007 seconds.
    s.events.append({10, 2, 100, 7, 7002, 4, 1, 2});
    return s;
}

// The expected rows with a decimal point; `comma` swaps it for the decimal comma.
Rows expectedRows(bool comma) {
    // Columns run: index, sport, period, clock, seconds (12:30 is 750), player number and name,
    // action code and name, outcome (3 and 0 read "certo", 4 "errado"), x, y, metres x and y, and
    // a count of 1 to 4 over the carry, empty for loose events. In soccer the metres follow x/3 −
    // 2.5 and y/3 − 1: x 330 gives 107.50, y 100 gives 32.33.
    Rows rows = {
        {"1", "Futebol", "1", "12:30", "750", "7", "Zé \"Foguete\", o 10", "7000", "Passe, curto", "certo", "330", "210", "107.50", "69.00", "1"},
        {"2", "Futebol", "1", "12:31", "751", "7", "Zé \"Foguete\", o 10", "7006", "Condução", "certo", "3", "3", "-1.50", "0.00", "2"},
        {"3", "Futebol", "1", "12:32", "752", "7", "Zé \"Foguete\", o 10", "7006", "Condução", "certo", "150", "100", "47.50", "32.33", "3"},
        {"4", "Futebol", "1", "12:33", "753", "7", "Zé \"Foguete\", o 10", "7001", "Chute \"forte\"", "errado", "165", "105", "52.50", "34.00", "4"},
        {"5", "Futebol", "2", "00:05", "5", "99", "", "9999", "<Indefinido>", "certo", "0", "0", "-2.50", "-1.00", ""},
        {"6", "Futebol", "2", "100:07", "6007", "10", "Ação; Ñandú", "7002", "Drible;", "errado", "1", "2", "-2.17", "-0.33", ""},
    };
    if (comma)
        for (auto& row : rows)
            for (std::size_t c : {12u, 13u}) row[c][row[c].find('.')] = ',';
    return rows;
}

TEST(CsvExport, EveryFieldReadsBackUnderBothSeparators) {
    const Session s = awkwardSession();
    for (char sep : {',', ';'}) {
        SCOPED_TRACE(std::string("separator ") + sep);
        const std::string text = formatCsvExport(s, sep);
        Rows rows;
        // The strict reader throws on malformed quoting, so a bad row fails here before any field
        // is compared.
        ASSERT_NO_THROW(rows = test::readCsvStrict(text, sep));
        ASSERT_EQ(rows.size(), 1 + s.events.size());
        EXPECT_EQ(rows[0], std::vector<std::string>(std::begin(kCsvColumns), std::end(kCsvColumns)));
        const Rows expected = expectedRows(sep == ';');
        for (std::size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(rows[k + 1], expected[k]) << "event " << k + 1;
    }
    // Quoting only where needed: the plain names go out bare.
    EXPECT_NE(formatCsvExport(s, ',').find(",Drible;,"), std::string::npos);
    // Under ';' the same name holds the separator and must appear quoted.
    EXPECT_NE(formatCsvExport(s, ';').find(";\"Drible;\";"), std::string::npos);
}

TEST(CsvExport, MetresFollowEachSportsGround) {
    // Positions in field units and their metres from the court's top-left corner.
    const struct {
        SportKind sport;
        std::uint32_t x, y;
        const char* metresX;
        const char* metresY;
    } cases[] = {
        {SportKind::Soccer, 0, 0, "-2.50", "-1.00"},
        {SportKind::BeachVolleyball, 55, 28, "0.00", "0.04"},
        {SportKind::BeachVolleyball, 330, 165, "20.00", "10.00"},
        {SportKind::Futsal, 165, 83, "20.00", "10.06"},
        {SportKind::Basketball, 330, 178, "28.50", "15.32"},
    };
    for (const auto& c : cases) {
        Session s;
        s.sport = c.sport;
        s.events.append({1, 1, 0, 0, 7000, 3, c.x, c.y});
        // Called without a separator, the export uses a comma, the one given to the reader.
        const Rows rows = test::readCsvStrict(formatCsvExport(s), ',');
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[1][1], sportInfo(c.sport).name);
        EXPECT_EQ(rows[1][12], c.metresX) << rows[1][1];
        EXPECT_EQ(rows[1][13], c.metresY) << rows[1][1];
    }
}

TEST(CsvExport, EmptySessionIsTheHeaderAlone) {
    Session s;
    // A tab works as separator, and with no events only the header row comes out.
    EXPECT_EQ(test::readCsvStrict(formatCsvExport(s, '\t'), '\t').size(), 1u);
    EXPECT_TRUE(isCsvSeparator(';'));
    EXPECT_FALSE(isCsvSeparator('"'));
    EXPECT_FALSE(isCsvSeparator('.'));
}

TEST(CsvExport, CommandAsksForTheFileAndReportsAFailure) {
    test::TempDir dir;
    test::FakePorts fp;
    Session s = awkwardSession();
    s.modified = true;
    s.sessionFileName = "/tmp/trabalho.vxs";
    fp.prompter.files.push_back(dir.path("saida.csv"));
    // The queued path answers the save dialog; true means the file was written.
    ASSERT_TRUE(exportCsv(s, fp.ports));
    const test::Asked& dialog = fp.prompter.last();
    EXPECT_EQ(dialog.kind, "save");
    EXPECT_EQ(dialog.title, "Exportar como CSV");
    EXPECT_EQ(dialog.dialog.filterLabel, "CSV (*.csv)");
    EXPECT_EQ(dialog.dialog.filterPattern, "*.csv");
    EXPECT_EQ(dialog.dialog.defaultExtension, "csv");
    EXPECT_TRUE(dialog.dialog.overwritePrompt);
    EXPECT_EQ(test::readFile(dir.path("saida.csv")), formatCsvExport(s, ','));
    // Exporting leaves the unsaved flag and the session's own file name untouched.
    EXPECT_TRUE(s.modified);
    EXPECT_EQ(s.sessionFileName, "/tmp/trabalho.vxs");

    // With no path queued the dialog counts as cancelled: false, yet the dialog is still recorded,
    // hence two asks.
    EXPECT_FALSE(exportCsv(s, fp.ports)) << "cancelled";
    EXPECT_EQ(fp.prompter.asked.size(), 2u);

    // A path inside a missing folder makes the write fail, reported under its own title.
    fp.prompter.files.push_back(dir.path("nao/ha.csv"));
    EXPECT_FALSE(exportCsv(s, fp.ports));
    EXPECT_EQ(fp.prompter.last().title, "Impossível Exportar");
    EXPECT_EQ(fp.prompter.last().text,
              "Não foi possível salvar \"" + dir.path("nao/ha.csv") + "\": o arquivo ou a pasta não existe");
}

}  // namespace
}  // namespace vexto
