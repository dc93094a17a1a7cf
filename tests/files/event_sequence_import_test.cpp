/*
 * Checks the import of event sequence files: a little-endian 32-bit count followed by 20-byte
 * records, as built by eventBytes. ImportFixture writes the bytes to one temporary file and loads
 * it through importEventSequenceFile, while FakePorts records every dialog and observer notice. An
 * accepted import replaces the events in file order, forces soccer and blanks the comments, then
 * ends with the same information notice. A refused one leaves the session snapshot unchanged and
 * shows one message; refusal comes from an unreadable file, a file too short for its count, or
 * bytes past its records.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "file_fixtures.h"
#include "files/event_sequence_import.h"
#include "support/fakes.h"

namespace vexto {
namespace {

using test::eventBytes;
using test::le32;

const char* const kNotice =
    "Como resultado do processo de importação, os\n"
    "comentários estão em branco e o esporte foi definido como futebol.";

struct ImportFixture : ::testing::Test {
    test::TempDir dir;
    test::FakePorts fp;
    Session s = test::exampleSession();

    // Always the same file name, so checks of sessionFileName or the window title expect
    // dir.path("velho.esf").
    bool import(const std::string& bytes) {
        test::writeFile(dir.path("velho.esf"), bytes);
        return importEventSequenceFile(s, fp.ports, dir.path("velho.esf"));
    }
    void expectNoticeLast() {
        ASSERT_FALSE(fp.prompter.asked.empty());
        EXPECT_EQ(fp.prompter.last().kind, "message");
        EXPECT_EQ(fp.prompter.last().icon, MessageIcon::Information);
        EXPECT_EQ(fp.prompter.last().title, "Aviso");
        EXPECT_EQ(fp.prompter.last().text, kNotice);
    }
};

// Even an empty sequence switches to soccer and clears the comments, yet the unsaved flag stays
// false and the session takes the imported path as its file name.
TEST_F(ImportFixture, ZeroEventsEmptiesTheListAndStillSetsSoccerAndComments) {
    s.sport = SportKind::BeachVolleyball;
    s.modified = false;
    ASSERT_TRUE(import(le32(0)));
    EXPECT_TRUE(s.events.empty());
    EXPECT_EQ(s.sport, SportKind::Soccer);
    EXPECT_TRUE(s.comments.empty());
    EXPECT_FALSE(s.modified);
    EXPECT_EQ(s.sessionFileName, dir.path("velho.esf"));
    EXPECT_EQ(fp.prompter.asked.size(), 1u);
    expectNoticeLast();
}

TEST_F(ImportFixture, RecordsComeInFileOrderFromBasketballWithoutAQuestion) {
    s.sport = SportKind::Basketball;
    s.actions = defaultActions(SportKind::Basketball);
    s.recording.playerGiven = s.recording.positionGiven = true;
    // Copies of the roster slots and buttons, which the import must leave as they were.
    const auto roster = s.roster.slots;
    const auto buttons = s.buttons.buttons;
    // Extreme values such as player 0xFFFFFFFF and 255 minutes, and an outcome of 0, are stored
    // exactly as read.
    ASSERT_TRUE(import(le32(3) + eventBytes(7, 1, 12, 30, 7000, 3, 100, 50) +
                       eventBytes(0xFFFFFFFF, 2, 255, 59, 7001, 4, 330, 210) +
                       eventBytes(9, 1, 5, 3, 7002, 0, 165, 105)));
    ASSERT_EQ(s.events.size(), 3u);
    EXPECT_EQ(s.events[0], (EventRecord{7, 1, 12, 30, 7000, 3, 100, 50}));
    EXPECT_EQ(s.events[1], (EventRecord{0xFFFFFFFF, 2, 255, 59, 7001, 4, 330, 210}));
    EXPECT_EQ(s.events[2].outcome, 0);  // kept as it is, counted as correct elsewhere
    EXPECT_FALSE(isWrong(s.events[2]));
    EXPECT_EQ(s.sport, SportKind::Soccer);
    // Leaving basketball replaces its actions with the soccer defaults and sends one sport notice.
    EXPECT_EQ(s.actions, defaultActions(SportKind::Soccer));
    EXPECT_TRUE(s.modified);
    EXPECT_FALSE(s.recording.playerGiven || s.recording.positionGiven);
    EXPECT_EQ(s.roster.slots, roster);
    EXPECT_EQ(s.buttons.buttons, buttons);
    EXPECT_EQ(fp.prompter.asked.size(), 1u);  // no sport-change question, only the notice
    expectNoticeLast();
    // All three records arrive in a single sheet append notice.
    EXPECT_EQ(fp.observer.count("sheet:append"), 1);
    EXPECT_EQ(fp.observer.count("sport"), 1);
    EXPECT_EQ(fp.observer.titles.back(), composeTitle(dir.path("velho.esf")));
}

// Already soccer: the edited table stays and no sport notice is sent.
TEST_F(ImportFixture, SoccerKeepsItsEditedActionTable) {
    s.actions = {{"Chute", 9001}, {"Passe longo", 9002}};
    ASSERT_TRUE(import(le32(1) + eventBytes(1, 1, 0, 0, 9001, 3, 1, 2)));
    EXPECT_EQ(s.actions, (ActionTable{{"Chute", 9001}, {"Passe longo", 9002}}));
    EXPECT_EQ(fp.observer.count("sport"), 0);
}

TEST_F(ImportFixture, ShortFileImportsOnlyTheCompleteRecordsAndSaysSo) {
    // Only 13 of the second record's 20 bytes: the count promises 3 but just one record is whole.
    const std::string bytes = le32(3) + eventBytes(7, 1, 12, 30, 7000, 3, 100, 50) +
                              eventBytes(8, 1, 13, 0, 7001, 4, 10, 20).substr(0, 13);
    ASSERT_TRUE(import(bytes));
    ASSERT_EQ(s.events.size(), 1u);
    EXPECT_EQ(s.events[0], (EventRecord{7, 1, 12, 30, 7000, 3, 100, 50}));
    // The incomplete-file warning comes first, then the usual notice, and the import still
    // succeeds.
    ASSERT_EQ(fp.prompter.asked.size(), 2u);
    EXPECT_EQ(fp.prompter.asked[0].title, "Arquivo Incompleto");
    EXPECT_EQ(fp.prompter.asked[0].icon, MessageIcon::Warning);
    EXPECT_EQ(fp.prompter.asked[0].text, "O arquivo \"" + dir.path("velho.esf") +
                                             "\" termina antes do fim: indica 3 eventos, mas só contém dados "
                                             "para 1.\nForam importados os eventos completos.");
    expectNoticeLast();

    // A count far beyond the data allocates nothing for it.
    EventSequence seq;
    std::string error;
    // Four bytes claiming 4294967295 records parse as an empty sequence with no capacity reserved.
    ASSERT_TRUE(parseEventSequence(le32(0xFFFFFFFF), seq, error));
    EXPECT_TRUE(seq.events.empty());
    EXPECT_EQ(seq.events.capacity(), 0u);
}

TEST_F(ImportFixture, AFileLongerThanItsCountSaysIsRefusedFromItsSize) {
    const std::string record = eventBytes(7, 1, 12, 30, 7000, 3, 100, 50);
    // In the 3 GB case 3221225472 bytes minus the 4 of the count leaves 3221225468 trailing; a
    // single extra byte is worded "byte", not "bytes".
    const struct {
        const char* name;
        std::string bytes;
        std::uint64_t sparseSize;  // grown to this without writing, when not 0
        const char* reason;        // empty: accepted
    } cases[] = {
        {"no events, exact", le32(0), 0, ""},
        {"one event, exact", le32(1) + record, 0, ""},
        {"no events, then bytes", le32(0) + "xyz", 0, "o arquivo tem 3 bytes a mais depois dos dados"},
        {"one event, then a byte", le32(1) + record + "x", 0, "o arquivo tem 1 byte a mais depois dos dados"},
        {"no events, then 3 GB", le32(0), std::uint64_t{3} << 30, "o arquivo tem 3221225468 bytes a mais depois dos dados"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh example session and an empty dialog list, so the snapshot
        // and message count belong to that case alone.
        s = test::exampleSession();
        const std::string before = test::snapshot(s);
        fp.prompter.asked.clear();
        const std::string path = dir.path("velho.esf");
        test::writeFile(path, c.bytes);
        if (c.sparseSize) std::filesystem::resize_file(path, c.sparseSize);
        const bool accepted = importEventSequenceFile(s, fp.ports, path);
        EXPECT_EQ(accepted, *c.reason == '\0');
        if (accepted) {
            expectNoticeLast();
            continue;
        }
        EXPECT_EQ(test::snapshot(s), before);
        ASSERT_EQ(fp.prompter.asked.size(), 1u);
        EXPECT_EQ(fp.prompter.last().text,
                  "O arquivo \"" + path + "\" não é uma sequência de eventos válida: " + c.reason);
        // The parser of the bytes agrees.
        EventSequence seq;
        std::string error;
        // The sparse case is skipped here: c.bytes holds only the 4 count bytes, not the grown
        // file.
        if (!c.sparseSize) {
            EXPECT_FALSE(parseEventSequence(c.bytes, seq, error));
            EXPECT_EQ(error, c.reason);
        }
    }
}

TEST_F(ImportFixture, UnreadableFileChangesNothing) {
    s.sessionFileName = "/tmp/trabalho.vxs";
    const std::string before = test::snapshot(s);
    fp.prompter.files.push_back(dir.path("nao-existe.esf"));
    // The open dialog takes the queued missing path and the refusal follows, so two asks in all.
    EXPECT_FALSE(importEventSequence(s, fp.ports));
    EXPECT_EQ(test::snapshot(s), before);
    ASSERT_EQ(fp.prompter.asked.size(), 2u);
    const test::Asked& dialog = fp.prompter.asked[0];
    EXPECT_EQ(dialog.title, "Carregar Sequência de Eventos");
    EXPECT_EQ(dialog.dialog.filterLabel, "Event Sequence Files");
    EXPECT_EQ(dialog.dialog.filterPattern, "*.esf");
    EXPECT_EQ(dialog.dialog.defaultExtension, "esf");
    EXPECT_EQ(fp.prompter.last().title, "Impossível Abrir");
    EXPECT_EQ(fp.prompter.last().text,
              "Não foi possível abrir \"" + dir.path("nao-existe.esf") + "\": o arquivo ou a pasta não existe");

    // Too short to hold even the count: refused the same way.
    EXPECT_FALSE(import("\x02"));
    // One byte cannot hold the 4-byte count; the message names the missing part.
    EXPECT_EQ(fp.prompter.last().text, "O arquivo \"" + dir.path("velho.esf") +
                                           "\" não é uma sequência de eventos válida: o arquivo termina antes do "
                                           "fim (faltam dados: número de eventos)");
    EXPECT_EQ(test::snapshot(s), before);
}

}  // namespace
}  // namespace vexto
