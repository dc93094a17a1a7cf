/*
 * Tests the session file format and the save, load and autosave paths built on it.
 * serializeSession turns a Session into bytes, and parseSessionFile checks those bytes and can
 * report progress titles through a callback. loadSessionFile, loadSession and saveSession run the
 * same work against real files in a TempDir, with FakePorts recording every dialog, question and
 * window title. A fixed example file pins the byte layout, and every way of cutting or corrupting
 * it must give its own error text while leaving the session untouched. Failed writes, from a size
 * limit, missing or blocked folders or names over 299 characters, must keep both the old file and
 * the unsaved state.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include "file_fixtures.h"
#include "files/event_sequence_import.h"
#include "files/session_file.h"
#include "model/recording.h"
#include "support/fakes.h"

namespace vexto {
namespace {

using test::exampleSession;
using test::exampleSessionBytes;
using test::le32;

// The three counts are read at fixed offsets. The sport is a 4-byte value at 0, the action count
// sits at 2052, and the nine actions take 24 bytes each starting at 2056.
TEST(SessionFile, ExampleIsWrittenByteForByte) {
    const std::string expected = exampleSessionBytes();
    ASSERT_EQ(expected.size(), 2744u);
    const std::string written = serializeSession(exampleSession());
    EXPECT_EQ(written, expected);
    // Where the action count, the event count and the roster count lie.
    EXPECT_EQ(written.substr(2052, 4), le32(9));
    // 2056 + 9 * 24 = 2272 is the event count, right after the last action.
    EXPECT_EQ(written.substr(2056 + 24 * 9, 4), le32(2));
    // The events start at 2276 and the example's two events take 20 bytes each, so the roster
    // count lies at 2316.
    EXPECT_EQ(written.substr(2276 + 40, 4), le32(3));
    // The fuzz corpus carries the same file, built by its own generator.
    EXPECT_EQ(test::readFile(VEXTO_FUZZ_CORPUS "/session/ok-example-2744.vxs"), expected);
}

// Save As, load into a different session and save again must give identical bytes, so load and
// serialize invert each other for the example.
TEST(SessionFile, SaveAsLoadSaveGivesTheSameFile) {
    test::TempDir dir;
    const std::string path = dir.path("jogo.vxs");
    test::FakePorts fp;
    Session s = exampleSession();
    s.modified = true;
    fp.prompter.files.push_back(path);
    // true asks for Save As, so the save dialog opens and takes the path queued in prompter.files.
    ASSERT_TRUE(saveSession(s, fp.ports, true));
    const test::Asked& dialog = fp.prompter.last();
    EXPECT_EQ(dialog.kind, "save");
    EXPECT_EQ(dialog.title, "Salvar Sessão do Vexto");
    EXPECT_EQ(dialog.dialog.filterLabel, "Vexto Scouting Data (*.vxs)");
    EXPECT_EQ(dialog.dialog.filterPattern, "*.vxs");
    EXPECT_EQ(dialog.dialog.defaultExtension, "vxs");
    EXPECT_TRUE(dialog.dialog.overwritePrompt);
    // A successful save clears modified, adopts the path and sets the window title from it.
    EXPECT_FALSE(s.modified);
    EXPECT_EQ(s.sessionFileName, path);
    EXPECT_EQ(fp.observer.titles.back(), composeTitle(path));
    const std::string first = test::readFile(path);
    EXPECT_EQ(first, exampleSessionBytes());

    // Load into a session that holds something else entirely.
    test::FakePorts lp;
    // busySession with a running clock shows that loading replaces every part of the session
    // instead of merging into it.
    Session t = test::busySession();
    t.clock.running = true;
    ASSERT_TRUE(loadSessionFile(t, lp.ports, path));
    // A valid file is loaded without any question.
    EXPECT_TRUE(lp.prompter.asked.empty());
    EXPECT_EQ(t.sport, SportKind::Soccer);
    EXPECT_EQ(t.comments, s.comments);
    EXPECT_EQ(t.actions, s.actions);
    EXPECT_EQ(t.events.records(), s.events.records());
    EXPECT_EQ(t.roster.count, 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(t.roster[static_cast<std::size_t>(i)], s.roster[static_cast<std::size_t>(i)]);
    EXPECT_EQ(t.buttons.buttons, s.buttons.buttons);
    EXPECT_EQ(t.sessionFileName, path);
    EXPECT_FALSE(t.modified);
    // Loading resets watchedAction to 0 and clears the half-entered recording flags checked below.
    EXPECT_EQ(t.watchedAction, 0);
    EXPECT_FALSE(t.clock.running);
    EXPECT_EQ(t.clock.period, 2u);  // the last event's time
    EXPECT_FALSE(t.recording.playerGiven || t.recording.positionGiven || t.recording.actionGiven);
    // One sheet refresh for the whole block, the comments window, the final title.
    EXPECT_EQ(lp.observer.count("sheet:reset"), 1);
    EXPECT_EQ(lp.observer.count("comments"), 1);
    EXPECT_EQ(lp.observer.count("players"), 1);
    ASSERT_EQ(lp.observer.titles.size(), 6u);  // three stages, 0% and 1%, the final title
    EXPECT_EQ(lp.observer.titles[0], "Vexto 1.0 - Lendo... esporte e comentários");
    // With two events, the percent titles are 0% and 1%, and they follow the two stage titles read
    // before the events.
    EXPECT_EQ(lp.observer.titles[2], "Vexto 1.0 - Lendo eventos 0%");
    EXPECT_EQ(lp.observer.titles.back(), composeTitle(path));

    // Saving the loaded session under a new name writes byte for byte what the first save wrote.
    const std::string second = dir.path("de-novo.vxs");
    lp.prompter.files.push_back(second);
    ASSERT_TRUE(saveSession(t, lp.ports, true));
    EXPECT_EQ(test::readFile(second), first);
}

// false means plain Save: a stored sessionFileName is written directly, and the dialog opens only
// when there is none.
TEST(SessionFile, SaveUsesTheSessionFileAndDialogOnlyWithoutOne) {
    test::TempDir dir;
    test::FakePorts fp;
    Session s = exampleSession();
    s.sessionFileName = dir.path("a.vxs");
    s.modified = true;
    ASSERT_TRUE(saveSession(s, fp.ports, false));
    EXPECT_TRUE(fp.prompter.asked.empty());
    EXPECT_EQ(test::readFile(dir.path("a.vxs")).size(), 2744u);

    // No file yet: the dialog; cancelling it changes nothing.
    s.sessionFileName.clear();
    s.modified = true;
    // No path is queued in the fake prompter, so the dialog gives none and saveSession returns
    // false without touching modified or the name.
    EXPECT_FALSE(saveSession(s, fp.ports, false));
    EXPECT_EQ(fp.prompter.last().kind, "save");
    EXPECT_TRUE(s.modified);
    EXPECT_TRUE(s.sessionFileName.empty());
}

// Events recorded after a reopening go on from the last event's time, once the clock runs.
TEST(SessionFile, ReopenedClockStandsAtTheLastEventAndAsksToStart) {
    // Each case gives the events stored in the file and the clock time expected after loading.
    struct Case {
        const char* name;
        std::vector<EventRecord> events;
        std::uint32_t period, minutes, seconds;
    };
    // The first event, at 2-40:00, is later than the last one, yet the clock takes the last record
    // in file order, 2-37:12. With no events it stands at period 1, 0:00.
    const Case cases[] = {
        {"last event 2-37:12",
         {{7, 2, 40, 0, 7000, 3, 1, 1}, {7, 1, 5, 9, 7000, 3, 1, 1}, {10, 2, 37, 12, 7004, 4, 1, 1}},
         2, 37, 12},
        {"no events", {}, 1, 0, 0},
    };
    test::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session file;
        for (const EventRecord& e : c.events) file.events.append(e);
        test::writeFile(dir.path("jogo.vxs"), serializeSession(file));
        test::FakePorts fp;
        Session s = test::busySession();
        // The prompt is disarmed beforehand, so the question asked on release shows that loading
        // arms it again.
        s.recording.clockPromptArmed = false;
        ASSERT_TRUE(loadSessionFile(s, fp.ports, dir.path("jogo.vxs")));
        EXPECT_EQ(s.clock.period, c.period);
        EXPECT_EQ(s.clock.minutes, c.minutes);
        EXPECT_EQ(s.clock.seconds, c.seconds);
        EXPECT_FALSE(s.clock.running);
        EXPECT_FALSE(s.clock.paused);
        EXPECT_GE(fp.observer.count("clock"), 1);

        // Answering Yes starts the clock from the loaded time.
        fp.prompter.answers = {Answer::Yes};
        releaseAction(s, fp.ports);
        ASSERT_EQ(fp.prompter.asked.size(), 1u);
        EXPECT_EQ(fp.prompter.last().title, "Ativação do Relógio");
        EXPECT_EQ(fp.prompter.last().text, "O relógio não foi ativado. Ativar agora ?");
        // 50 units of the fake time add 50 seconds to the loaded minutes and seconds, in the same
        // period.
        fp.time.t += 50;
        s.clock.update(fp.time.now());
        EXPECT_EQ(s.clock.period, c.period);
        EXPECT_EQ(s.clock.minutes * 60 + s.clock.seconds, c.minutes * 60 + c.seconds + 50) << "it runs on from there";
        // The clock now runs, so a second release asks nothing more.
        releaseAction(s, fp.ports);
        EXPECT_EQ(fp.prompter.asked.size(), 1u) << "asked once";
    }
}

// After loading, the action list is the stored list reversed, not merely the carry moved to the
// end: Conducao, Passe, Arremesso comes back as 7001, 7000, carry.
TEST(SessionFile, StoredCarryFirstIsLoadedLast) {
    test::TempDir dir;
    Session s = exampleSession();
    s.sport = SportKind::Basketball;
    s.actions = {{"Conducao", kConductionCode}, {"Passe", 7000}, {"Arremesso", 7001}};
    test::writeFile(dir.path("c.vxs"), serializeSession(s));
    test::FakePorts fp;
    Session t;
    ASSERT_TRUE(loadSessionFile(t, fp.ports, dir.path("c.vxs")));
    EXPECT_EQ(t.sport, SportKind::Basketball);
    ASSERT_EQ(t.actions.size(), 3u);
    EXPECT_EQ(t.actions[0].code, 7001u);
    EXPECT_EQ(t.actions[1].code, 7000u);
    EXPECT_EQ(t.actions[2].code, kConductionCode);

    // A carry already last stays, even with another entry on the carry code.
    s.actions = {{"Passe", kConductionCode}, {"Chute", 7001}, {"Conducao", kConductionCode}};
    test::writeFile(dir.path("c.vxs"), serializeSession(s));
    ASSERT_TRUE(loadSessionFile(t, fp.ports, dir.path("c.vxs")));
    EXPECT_EQ(t.actions, s.actions);
}

// Serializes a default session holding n events, each with its index as the first field, and the
// comments cleared.
std::string withEvents(std::uint32_t n) {
    Session s;
    s.comments.clear();
    for (std::uint32_t i = 0; i < n; ++i) s.events.append({i, 1, 0, 0, 7000, 3, 1, 1});
    return serializeSession(s);
}

TEST(SessionFile, LoadProgressTitles) {
    struct Case {
        std::uint32_t events;
        std::size_t percentTitles;
        int lastPercent;
    };
    // 150 events: a title per event, 0..99 and then 99 again; 50 events stop at 49;
    // 1000 events: one title every 10 events.
    for (const Case c : {Case{150, 150, 99}, Case{50, 50, 49}, Case{1000, 100, 99}, Case{0, 0, -1}}) {
        SCOPED_TRACE(c.events);
        std::vector<std::string> titles;
        SessionData data;
        std::string error;
        ASSERT_TRUE(parseSessionFile(withEvents(c.events), data, error,
                                     [&](const std::string& t) { titles.push_back(t); }));
        // Besides the percent titles there are three stage titles, two before the events and one
        // after them.
        ASSERT_EQ(titles.size(), c.percentTitles + 3);
        EXPECT_EQ(titles[0], "Vexto 1.0 - Lendo... esporte e comentários");
        EXPECT_EQ(titles[1], "Vexto 1.0 - Lendo... configuração das ações");
        EXPECT_EQ(titles.back(), "Vexto 1.0 - Lendo... time");
        for (std::size_t i = 0; i < c.percentTitles; ++i) {
            // Percent title i reads min(i, 99). With 150 events that is one title per event, where
            // the last 51 all show 99. With 1000 events there are 100 titles at 0..99.
            int expected = static_cast<int>(std::min<std::size_t>(i, 99));
            EXPECT_EQ(titles[2 + i], "Vexto 1.0 - Lendo eventos " + std::to_string(expected) + "%");
        }
        if (c.events > 0) {
            EXPECT_EQ(titles[titles.size() - 2], "Vexto 1.0 - Lendo eventos " + std::to_string(c.lastPercent) + "%");
        }
        EXPECT_EQ(data.events.size(), c.events);
    }
}

// Overwrites with.size() bytes at `at` and keeps the length, so a le32 value can be planted over a
// field.
std::string replaced(std::string b, std::size_t at, const std::string& with) { return b.replace(at, with.size(), with); }

TEST(SessionFile, BadFilesAreRejectedWholeAndTheSessionStaysAsItWas) {
    const std::string ok = exampleSessionBytes();
    // events = 2272 is the event-count offset and roster = 2316 the roster count. buttons = 2316 +
    // 4 + 3 * 52 = 2476 is the button count, so the two buttons fill the last 2744 - 2480 = 264
    // bytes.
    const std::size_t events = 2056 + 9 * 24, roster = events + 4 + 40, buttons = roster + 4 + 3 * 52;
    struct Case {
        const char* name;
        std::string bytes;
        std::string reason;
    };
    // A cut inside a count field names the missing field, while a cut inside a record array gives
    // the declared count and how many whole records fit. The event count, the action count and the
    // sport are reported as unsigned, and the roster and button counts as signed, so 0xFFFFFFFF
    // shows as -1. For the huge event count, (2744 - 2276) / 20 = 23 whole events remain.
    const Case cases[] = {
        {"empty", "", "o arquivo está vazio"},
        {"sport cut", ok.substr(0, 3), "o arquivo termina antes do fim (faltam dados: esporte)"},
        {"comments cut", ok.substr(0, 2000), "o arquivo termina antes do fim (faltam dados: comentários)"},
        {"action count cut", ok.substr(0, 2054), "o arquivo termina antes do fim (faltam dados: número de ações)"},
        {"actions cut", ok.substr(0, 2100),
         "o arquivo termina antes do fim: indica 9 ações, mas só contém dados para 1"},
        {"event count cut", ok.substr(0, events + 2),
         "o arquivo termina antes do fim (faltam dados: número de eventos)"},
        {"events cut", ok.substr(0, events + 4 + 30),
         "o arquivo termina antes do fim: indica 2 eventos, mas só contém dados para 1"},
        {"roster count cut", ok.substr(0, roster + 1),
         "o arquivo termina antes do fim (faltam dados: número de jogadores)"},
        {"players cut", ok.substr(0, roster + 4 + 52 * 2),
         "o arquivo termina antes do fim: indica 3 jogadores, mas só contém dados para 2"},
        {"button count cut", ok.substr(0, buttons),
         "o arquivo termina antes do fim (faltam dados: número de botões de jogadores)"},
        {"last byte missing", ok.substr(0, ok.size() - 1),
         "o arquivo termina antes do fim: indica 2 botões de jogadores, mas só contém dados para 1"},
        {"sport 4", replaced(ok, 0, le32(4)), "esporte inválido: 4 (deve ser de 0 a 3)"},
        {"sport -1", replaced(ok, 0, le32(0xFFFFFFFF)), "esporte inválido: 4294967295 (deve ser de 0 a 3)"},
        {"19 actions", replaced(ok, 2052, le32(19)), "número de ações inválido: 19 (o máximo é 18)"},
        {"event count huge", replaced(ok, events, le32(0xFFFFFFFF)),
         "o arquivo termina antes do fim: indica 4294967295 eventos, mas só contém dados para 23"},
        {"roster 24", replaced(ok, roster, le32(24)), "número de jogadores inválido: 24 (deve ser de 0 a 23)"},
        {"roster -1", replaced(ok, roster, le32(0xFFFFFFFF)), "número de jogadores inválido: -1 (deve ser de 0 a 23)"},
        {"buttons 13", replaced(ok, buttons, le32(13)),
         "número de botões de jogadores inválido: 13 (deve ser de 0 a 12)"},
        {"buttons -2", replaced(ok, buttons, le32(0xFFFFFFFE)),
         "número de botões de jogadores inválido: -2 (deve ser de 0 a 12)"},
        {"trailing byte", ok + "x", "o arquivo tem 1 byte a mais depois dos dados"},
    };
    test::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SessionData data;
        std::string error;
        // The progress callback is optional, so this call is left without one.
        EXPECT_FALSE(parseSessionFile(c.bytes, data, error));
        EXPECT_EQ(error, c.reason);

        const std::string path = dir.path("ruim.vxs");
        test::writeFile(path, c.bytes);
        Session s = test::busySession();
        // snapshot captures the whole session, so any partial load would show as a difference.
        const std::string before = test::snapshot(s);
        test::FakePorts fp;
        EXPECT_FALSE(loadSessionFile(s, fp.ports, path));
        EXPECT_EQ(test::snapshot(s), before);
        ASSERT_EQ(fp.prompter.asked.size(), 1u);
        EXPECT_EQ(fp.prompter.last().kind, "message");
        EXPECT_EQ(fp.prompter.last().icon, MessageIcon::Error);
        EXPECT_EQ(fp.prompter.last().title, "Impossível Abrir");
        // The load message wraps the parser's reason with the path, so both paths must report the
        // same reason.
        EXPECT_EQ(fp.prompter.last().text, "O arquivo \"" + path + "\" não é uma sessão válida do Vexto: " + c.reason);
        // The progress titles shown are replaced by the session's own title again.
        if (!fp.observer.titles.empty()) {
            // The busy session keeps its name, so its own title returns after any progress titles.
            EXPECT_EQ(fp.observer.titles.back(), composeTitle(s.sessionFileName));
        }
    }
}

// A large file is read from disk in pieces; whatever the piece boundaries, the file path
// must accept and refuse exactly what the in-memory parser does.
TEST(SessionFile, LargeFilesReadInPiecesAgreeWithTheWholeFileParser) {
    const std::string big = withEvents(10'000);  // about 200 KB
    // The first cut ends inside the events and the second falls within the last three bytes of the
    // file. The long tail adds 70 000 bytes after valid data.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"whole", big},
        {"cut inside the events", big.substr(0, 150'001)},
        {"cut inside the team", big.substr(0, big.size() - 3)},
        {"long tail", big + std::string(70'000, 'x')},
    };
    test::TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SessionData fromMemory;
        std::string memoryError;
        const bool memoryOk = parseSessionFile(c.bytes, fromMemory, memoryError);

        const std::string path = dir.path("grande.vxs");
        test::writeFile(path, c.bytes);
        test::FakePorts fp;
        Session s;
        const bool fileOk = loadSessionFile(s, fp.ports, path);
        // The file path must accept exactly what the in-memory parser accepts. On failure it must
        // show the parser's error, and on success re-serializing must give the file back
        // unchanged.
        ASSERT_EQ(fileOk, memoryOk);
        if (fileOk) {
            EXPECT_EQ(serializeSession(s), c.bytes);
        } else {
            EXPECT_EQ(fp.prompter.last().text, "O arquivo \"" + path + "\" não é uma sessão válida do Vexto: " + memoryError);
        }
    }
}

TEST(SessionFile, MissingFileIsReportedWithItsName) {
    test::TempDir dir;
    const std::string path = dir.path("x.vxs");
    SessionData data;
    std::string error;
    // readSessionFile reports the system error in Portuguese, together with the path.
    EXPECT_FALSE(readSessionFile(path, data, error));
    EXPECT_EQ(error, "Não foi possível abrir \"" + path + "\": o arquivo ou a pasta não existe");

    test::FakePorts fp;
    Session s = test::busySession();
    const std::string before = test::snapshot(s);
    fp.prompter.files.push_back(path);
    // loadSession first asks for a file through the open dialog, then shows the same error text as
    // readSessionFile. Since reading never starts, no title changes.
    EXPECT_FALSE(loadSession(s, fp.ports));
    EXPECT_EQ(test::snapshot(s), before);
    ASSERT_EQ(fp.prompter.asked.size(), 2u);
    EXPECT_EQ(fp.prompter.asked[0].title, "Abrir Sessão do Vexto");
    EXPECT_EQ(fp.prompter.asked[0].dialog.filterPattern, "*.vxs");
    EXPECT_EQ(fp.prompter.asked[0].dialog.defaultExtension, "vxs");
    EXPECT_EQ(fp.prompter.asked[1].text, error);
    EXPECT_TRUE(fp.observer.titles.empty());
}

// Writes fail after `limit` bytes of any file, like a full disk.
class FileSizeLimit {
public:
    // SIGXFSZ is ignored, so a write past the limit fails with an error instead of ending the test
    // process. Only the soft limit changes, and the saved limits are restored by the destructor.
    explicit FileSizeLimit(rlim_t limit) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit r = saved_;
        r.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &r);
    }
    // Restores the limit before the signal handler, so no write can pass the limit while the
    // signal is active.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

// 100 extra events of 20 bytes make the file 4744 bytes. That passes the 3000-byte limit, while
// the old 2744-byte file fits within it.
TEST(SessionFile, FailedSaveKeepsTheOldFileAndTheUnsavedState) {
    test::TempDir dir;
    const std::string path = dir.path("jogo.vxs");
    const std::string old = exampleSessionBytes();
    test::writeFile(path, old);

    Session s = exampleSession();
    s.sessionFileName = path;
    for (int i = 0; i < 100; ++i) s.events.append({9, 1, 0, 0, 7000, 3, 5, 5});
    s.modified = true;
    test::FakePorts fp;
    {
        // The limit lasts only for this block, so the checks below read files normally.
        FileSizeLimit limit(3000);
        EXPECT_FALSE(saveSession(s, fp.ports, false));
    }
    // The old file survives intact, and the directory then holds only jogo.vxs, so the save writes
    // elsewhere first and removes that file when it fails.
    EXPECT_EQ(test::readFile(path), old);
    EXPECT_TRUE(s.modified);
    EXPECT_EQ(s.sessionFileName, path);
    ASSERT_EQ(fp.prompter.asked.size(), 1u);
    EXPECT_EQ(fp.prompter.last().title, "Impossível Salvar");
    EXPECT_EQ(fp.prompter.last().icon, MessageIcon::Error);
    EXPECT_EQ(fp.prompter.last().text,
              "Não foi possível salvar \"" + path + "\": o arquivo passaria do tamanho máximo permitido");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.dir()), {}), 1) << "no temporary is left";
    // A failed save leaves the window title unchanged.
    EXPECT_TRUE(fp.observer.titles.empty());

    // Save As into a folder that does not exist keeps the old name too.
    fp.prompter.files.push_back(dir.path("nao/existe.vxs"));
    // A failed Save As keeps the previous name, not the one picked in the dialog.
    EXPECT_FALSE(saveSession(s, fp.ports, true));
    EXPECT_EQ(s.sessionFileName, path);
    EXPECT_EQ(fp.prompter.last().text,
              "Não foi possível salvar \"" + dir.path("nao/existe.vxs") + "\": o arquivo ou a pasta não existe");
}

// A folder that cannot hold the file, whoever runs the test: a path through a regular file.
TEST(SessionFile, SaveWhereNoFileCanBeFailsAndKeepsTheUnsavedState) {
    test::TempDir dir;
    test::writeFile(dir.path("arquivo"), "comum");
    // A regular file used as a folder fails for any user, unlike permission bits.
    const std::string path = dir.path("arquivo/jogo.vxs");
    Session s = exampleSession();
    s.sessionFileName = path;
    s.modified = true;
    test::FakePorts fp;
    EXPECT_FALSE(saveSession(s, fp.ports, false));
    EXPECT_TRUE(s.modified);
    EXPECT_EQ(test::readFile(dir.path("arquivo")), "comum");
    ASSERT_EQ(fp.prompter.asked.size(), 1u);
    EXPECT_EQ(fp.prompter.last().title, "Impossível Salvar");
    EXPECT_EQ(fp.prompter.last().text,
              "Não foi possível salvar \"" + path + "\": uma parte do caminho não é uma pasta");

    // A session file marked read-only is not replaced either, whoever runs the program.
    const std::string locked = dir.path("protegido.vxs");
    test::writeFile(locked, "antigo");
    // A 0444 file is refused with the read-only message and left with its old content.
    chmod(locked.c_str(), 0444);
    s.sessionFileName = locked;
    EXPECT_FALSE(saveSession(s, fp.ports, false));
    EXPECT_TRUE(s.modified);
    EXPECT_EQ(test::readFile(locked), "antigo");
    EXPECT_EQ(fp.prompter.last().text, "Não foi possível salvar \"" + locked + "\": o arquivo é somente leitura");
}

TEST(SessionFile, SaveIntoAReadOnlyFolderFails) {
    // Root ignores folder permission bits, so the test cannot fail for root.
    if (geteuid() == 0) GTEST_SKIP() << "folder permissions do not bind root";
    test::TempDir dir;
    const std::string path = dir.path("jogo.vxs");
    test::writeFile(path, "antigo");
    // Only the folder is made unwritable. The message is permission denied and not the read-only
    // one, so the refusal comes from the folder.
    chmod(dir.dir().c_str(), 0555);
    Session s = exampleSession();
    s.sessionFileName = path;
    s.modified = true;
    test::FakePorts fp;
    EXPECT_FALSE(saveSession(s, fp.ports, false));
    EXPECT_EQ(test::readFile(path), "antigo");
    EXPECT_TRUE(s.modified);
    EXPECT_EQ(fp.prompter.last().text, "Não foi possível salvar \"" + path + "\": permissão negada");
}

TEST(SessionFile, AutosaveEveryThreeHundredTicks) {
    test::TempDir dir;
    test::FakePorts fp;
    Session s = exampleSession();
    s.sessionFileName = dir.path("auto.vxs");
    s.modified = true;
    AutosaveState ticks;
    // Ticks 1 to 299 write nothing. readFile of the still-missing file gives an empty string.
    for (int i = 1; i < 300; ++i) ASSERT_FALSE(autosaveTick(s, fp.ports, true, ticks));
    EXPECT_TRUE(test::readFile(s.sessionFileName).empty());
    // The 300th tick writes the file, clears modified and asks nothing.
    EXPECT_TRUE(autosaveTick(s, fp.ports, true, ticks));
    EXPECT_EQ(test::readFile(s.sessionFileName), exampleSessionBytes());
    EXPECT_FALSE(s.modified);
    EXPECT_TRUE(fp.prompter.asked.empty());

    // Off, or no file name: the 300th tick writes nothing.
    auto round = [&](bool on) {
        bool wrote = false;
        for (int i = 0; i < 300; ++i) wrote |= autosaveTick(s, fp.ports, on, ticks);
        return wrote;
    };
    EXPECT_FALSE(round(false));
    s.sessionFileName.clear();
    // With no file name, the autosave neither writes nor opens a dialog.
    EXPECT_FALSE(round(true));
    EXPECT_TRUE(fp.prompter.asked.empty());

    // A session without events is written too.
    Session empty;
    empty.sessionFileName = dir.path("vazio.vxs");
    // Starting the count at 299 makes the very next tick the 300th.
    AutosaveState t2{299, false};
    EXPECT_TRUE(autosaveTick(empty, fp.ports, true, t2));
    // 2056 bytes of sport, comments and action count, 9 * 24 bytes of actions, then three zero
    // counts of 4 bytes: 2068 + 216.
    EXPECT_EQ(test::readFile(empty.sessionFileName).size(), 2068u + 9 * 24);  // the soccer actions, nothing else
}

TEST(SessionFile, AutosaveDueWhileHeldWaitsForTheFirstFreeTick) {
    test::TempDir dir;
    test::FakePorts fp;
    Session s = exampleSession();
    s.sessionFileName = dir.path("auto.vxs");
    s.modified = true;
    AutosaveState ticks;
    for (int i = 1; i < 250; ++i) ASSERT_FALSE(autosaveTick(s, fp.ports, true, ticks));
    // Holds let the count run past 300 without saving, while a question is open.
    for (int i = 0; i < 400; ++i) autosaveHold(ticks);  // a question stays open for minutes
    EXPECT_TRUE(test::readFile(s.sessionFileName).empty());
    EXPECT_TRUE(s.modified);
    // The first tick after the holds saves at once instead of waiting another 300 ticks.
    EXPECT_TRUE(autosaveTick(s, fp.ports, true, ticks)) << "the save that fell due comes at once";
    EXPECT_FALSE(s.modified);
    // And the count starts over from there.
    s.modified = true;
    for (int i = 1; i < 300; ++i) ASSERT_FALSE(autosaveTick(s, fp.ports, true, ticks));
    // A hold landing exactly on the due 300th tick also defers the save to the next tick.
    autosaveHold(ticks);
    EXPECT_TRUE(s.modified);
    EXPECT_TRUE(autosaveTick(s, fp.ports, true, ticks));
}

TEST(SessionFile, FailingAutosaveIsReportedOnceUntilItWorksAgain) {
    test::TempDir dir;
    test::FakePorts fp;
    Session s = exampleSession();
    s.sessionFileName = dir.path("sumiu/auto.vxs");
    s.modified = true;
    AutosaveState ticks;
    auto round = [&] {
        bool wrote = false;
        for (int i = 0; i < 300; ++i) wrote |= autosaveTick(s, fp.ports, true, ticks);
        return wrote;
    };
    // Two full rounds fail, but the warning is shown only once.
    EXPECT_FALSE(round());
    EXPECT_FALSE(round());
    ASSERT_EQ(fp.prompter.asked.size(), 1u);
    EXPECT_EQ(fp.prompter.last().icon, MessageIcon::Warning);
    EXPECT_EQ(fp.prompter.last().text, "O salvamento automático em \"" + s.sessionFileName +
                                           "\" falhou: o arquivo ou a pasta não existe.\n"
                                           "Os dados continuam não salvos.");
    EXPECT_TRUE(s.modified);

    mkdir(dir.path("sumiu").c_str(), 0755);
    // Once the folder exists the next due save succeeds, which also ends the silence.
    EXPECT_TRUE(round());
    EXPECT_FALSE(s.modified);
    s.sessionFileName = dir.path("outra/auto.vxs");
    // After a success, a new failure is reported again.
    EXPECT_FALSE(round());
    EXPECT_EQ(fp.prompter.asked.size(), 2u);
}

// The session keeps at most 299 characters of file name; a longer one is refused where it
// would enter (save, load, import), and the session stays as it was.
TEST(SessionFile, FileNamesPastTheSessionLimitAreRefused) {
    test::TempDir dir;
    // Characters, not bytes: each "ç" is two bytes.
    const std::string folder = dir.path(std::string(200, 'p'));
    std::filesystem::create_directory(folder);
    // Builds a path of exactly `characters` characters. The ASCII folder part and ".vxs" count one
    // per byte, and "ç" pads the rest.
    auto pathOf = [&](std::size_t characters) {
        std::string p = folder + "/";
        const std::size_t used = p.size() + 4;  // ".vxs"
        for (std::size_t i = used; i < characters; ++i) p += "ç";
        return p + ".vxs";
    };
    const std::string fits = pathOf(299), tooLong = pathOf(300);
    ASSERT_TRUE(fitsSessionFileName(fits));
    ASSERT_FALSE(fitsSessionFileName(tooLong));
    // The fitting name is longer than 299 in bytes, so the limit counts characters.
    EXPECT_GT(fits.size(), 299u);

    Session s = exampleSession();
    s.modified = true;
    test::FakePorts fp;
    // The two Save As dialogs take these paths in order.
    fp.prompter.files = {fits, tooLong};
    ASSERT_TRUE(saveSession(s, fp.ports, true));
    EXPECT_EQ(s.sessionFileName, fits);
    s.modified = true;
    // The long name is refused before anything is written, and the previous name and modified stay
    // as they were.
    EXPECT_FALSE(saveSession(s, fp.ports, true));
    EXPECT_EQ(s.sessionFileName, fits);
    EXPECT_TRUE(s.modified);
    EXPECT_FALSE(std::filesystem::exists(tooLong));
    EXPECT_EQ(fp.prompter.last().text,
              "Não foi possível salvar \"" + tooLong + "\": o nome do arquivo tem mais de 299 caracteres");

    // A file of that name made some other way is not loaded nor imported.
    test::writeFile(tooLong, exampleSessionBytes());
    // Both loaders apply the same name limit before reading, with the same message.
    for (const auto& load : {std::function<bool(Session&, Ports&, const std::string&)>(loadSessionFile),
                             std::function<bool(Session&, Ports&, const std::string&)>(importEventSequenceFile)}) {
        Session t = test::busySession();
        const std::string before = test::snapshot(t);
        test::FakePorts lp;
        EXPECT_FALSE(load(t, lp.ports, tooLong));
        EXPECT_EQ(test::snapshot(t), before);
        ASSERT_EQ(lp.prompter.asked.size(), 1u);
        EXPECT_EQ(lp.prompter.last().text,
                  "Não foi possível abrir \"" + tooLong + "\": o nome do arquivo tem mais de 299 caracteres");
    }
    test::FakePorts lp;
    Session t;
    EXPECT_TRUE(loadSessionFile(t, lp.ports, fits));
    EXPECT_EQ(t.sessionFileName, fits);
}

}  // namespace
}  // namespace vexto
