// The edit history: every kind of change undone and redone, random sequences against a
// simple model, the unsaved flag, and the rows each change names.
#include <gtest/gtest.h>

#include <functional>

#include "analysis/analysis_marks.h"
#include "files/event_sequence_import.h"
#include "files/session_file.h"
#include "model/change_log.h"
#include "model/program_state.h"
#include "model/session.h"
#include "support/fakes.h"
#include "support/random_changes.h"

namespace vexto {
namespace {

constexpr int kCw = 603, kCh = 383;

// A session with six events, a small team and a file, on ports with the edit history.
struct Desk {
    Session s;
    FieldInput pane;
    ProgramState program;
    test::ScriptedPrompter prompter;
    test::RecordingObserver observer;
    test::ManualTime time;
    // Operations run through these ports record their changes here for undo and redo.
    ChangeLog log;
    Ports ports;

    // Notices go to the watcher when one is passed, otherwise to the built-in observer.
    // log.program lets the history reach the analysis marks kept in program.
    explicit Desk(SessionObserver* watcher = nullptr) : ports{prompter, watcher ? *watcher : observer, time, &log} {
        log.program = &program;
        // Row i holds player i + 1, action 7000 + i and point (10i, 5i). So row 1 has player 2,
        // and rows 0 to 5 are filled.
        for (std::uint32_t i = 0; i < 6; ++i) s.events.append({i + 1, 1, static_cast<std::uint8_t>(i), 0, 7000 + i, 3, 10 * i, 5 * i});
        s.roster.count = 2;
        s.roster[0] = {"Goleiro", 1, {}};
        s.roster[1] = {"Zagueiro", 4, {kShapeStar, 0xFF}};
        s.buttons.buttons.resize(2);
        s.buttons.buttons[0].setName("Goleiro");
        s.buttons.buttons[0].number = 1;
        s.comments = "antes";
        s.sessionFileName = "/tmp/jogo.vxs";
        // With row 2 selected, insert mode puts a new event at row 3, which the undo text calls
        // event 4.
        s.sheet.selectedIndex = 2;
    }
    // Player, release, one field click, then the action: the order that commits one event.
    void record(int number, int x, int y, std::uint8_t outcome) {
        choosePlayer(s, ports, number);
        releasePlayer(s, ports);
        fieldPress(s, pane, ports, x, y, kCw, kCh);
        fieldRelease(s, pane, ports, kCw, kCh);
        chooseAction(s, ports, 7000, outcome);
    }
};

TEST(EditHistory, EveryKindOfChangeUndoesToTheBytesBeforeAndRedoesToThoseAfter) {
    struct Case {
        const char* name;
        std::function<void(Desk&)> run;
        const char* undoText;
    };
    // Each case names the undo menu text it expects; nullptr skips that check.
    const Case cases[] = {
        {"commit", [](Desk& d) { d.record(7, 100, 100, 3); }, "&Desfazer inclusão do evento 7"},
        {"insert", [](Desk& d) { startInsertMode(d.s, d.ports); d.record(9, 10, 10, 4); }, "&Desfazer inclusão do evento 4"},
        {"edit", [](Desk& d) { editEventAt(d.s, d.ports, 3, {99, 2, 1, 1, 7004, 4, 1, 1}); }, "&Desfazer alteração do evento 4"},
        {"delete", [](Desk& d) { deleteEventAt(d.s, d.ports, 2); }, "&Desfazer exclusão do evento 3"},
        {"comments", [](Desk& d) { setComments(d.s, d.ports, "depois"); }, "&Desfazer alteração dos comentários"},
        {"roster", [](Desk& d) { TeamRoster r; r.count = 1; r[0] = {"Novo", 9, {}}; setRoster(d.s, d.ports, r); }, nullptr},
        {"buttons", [](Desk& d) { rebuildPlayerButtons(d.s, d.ports, {"A, 1", "B, 2", "C, 3"}); }, nullptr},
        {"substitution", [](Desk& d) { substitutePlayer(d.s, d.ports, 1, "Zagueiro, 4"); }, nullptr},
        {"remove team", [](Desk& d) { removeTeamAndButtons(d.s, d.ports); }, "&Desfazer exclusão do time e dos botões"},
        {"anonymous", [](Desk& d) { toggleAnonymousPlayerMode(d.s, d.ports); }, nullptr},
        {"actions", [](Desk& d) { applyScreenActions(d.s, d.ports, {{"Cabeceio", 8100}}); }, nullptr},
        {"sport", [](Desk& d) { d.prompter.answers = {Answer::Yes}; changeSport(d.s, d.ports, SportKind::Futsal, false); }, "&Desfazer mudança de esporte"},
        {"direction", [](Desk& d) { invertAttackDirection(d.s, d.ports); }, nullptr},
        {"import", [](Desk& d) { applyEventSequence(d.s, d.ports, "/tmp/velho.esf", {{5, 1, 2, 3, 7001, 3, 4, 5}}); }, nullptr},
        {"marks", [](Desk& d) { addAnalysisMarks(d.s, d.program, d.ports, false); deleteAllMarks(d.s, d.program, d.ports); }, "&Desfazer exclusão de todos os marcadores"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Desk d;
        // Two Yes answers are queued for changes that ask for confirmation. The sport case
        // replaces them with its own.
        d.prompter.answers = {Answer::Yes, Answer::Yes};
        const std::string before = test::journalledState(d.s);
        const auto marksBefore = d.program.marks;
        c.run(d);
        const std::string after = test::journalledState(d.s);
        const auto marksAfter = d.program.marks;
        ASSERT_TRUE(d.log.history.canUndo());
        if (c.undoText) {
            EXPECT_EQ(undoText(d.log.history), c.undoText);
        }
        // The marks case adds marks and then deletes them all, which may leave the journalled
        // session unchanged. Undo reverts only the deletion, so its marks are compared only after
        // redo.
        if (std::string(c.name) != "marks") {
            EXPECT_NE(before, after);
        }
        ASSERT_TRUE(undo(d.s, d.ports));
        // Undo must give back exactly the journalled state captured before the change, and redo
        // the state captured after it.
        EXPECT_EQ(test::journalledState(d.s), before);
        if (std::string(c.name) != "marks") {
            EXPECT_EQ(d.program.marks, marksBefore);
        }
        ASSERT_TRUE(d.log.history.canRedo());
        ASSERT_TRUE(redo(d.s, d.ports));
        EXPECT_EQ(test::journalledState(d.s), after);
        EXPECT_EQ(d.program.marks, marksAfter);
    }
}

TEST(EditHistory, RandomSequencesFollowASimpleModel) {
    for (unsigned seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 rng(seed);
        Session s;
        FieldInput pane;
        test::RandomPrompter prompter(rng);
        test::RecordingObserver observer;
        test::ManualTime time;
        ChangeLog log;
        Ports ports{prompter, observer, time, &log};
        // The model: every file image the history can reach, and where it stands. View
        // choices and the clock, which the history does not keep, stay out of it.
        auto image = [&] { return serializeSession(s); };
        // states holds every file image the history can reach, and at is where the history stands
        // among them.
        std::vector<std::string> states{image()};
        std::size_t at = 0;
        for (int step = 0; step < 250; ++step) {
            time.t += rng() % 5;
            // A step is classed by the push counter and the position: a new push, one step back
            // (an undo) or one step forward (a redo).
            const std::size_t positionBefore = log.history.position(), pushesBefore = log.history.pushes();
            test::randomOperation(s, pane, ports, rng, true);
            const std::size_t position = log.history.position();
            const std::string now = image();
            if (log.history.pushes() != pushesBefore) {
                // A push discards the images past at, as the history drops its redo tail, and then
                // appends the new image.
                states.resize(at + 1);
                states.push_back(now);
                ++at;
            } else if (position + 1 == positionBefore) {
                --at;  // an undo
            } else if (position == positionBefore + 1) {
                ++at;  // a redo
            } else {
                // Any other step must leave the serialized image as it was.
                ASSERT_TRUE(now == states[at]) << "step " << step << ": only the history changes the file image";
                continue;
            }
            ASSERT_TRUE(now == states[at]) << "step " << step;
        }
    }
}

TEST(EditHistory, UndoingBackToTheSavedStateClearsTheUnsavedFlag) {
    Desk d;
    // Clearing the history with modified set to false makes this the saved state.
    d.log.history.clear();
    d.s.modified = false;
    d.record(7, 100, 100, 3);
    d.record(8, 110, 100, 3);
    EXPECT_TRUE(d.s.modified);
    undo(d.s, d.ports);
    // One undo leaves event 7 in place, so the session still differs from the saved state. The
    // second undo returns to it.
    EXPECT_TRUE(d.s.modified);
    undo(d.s, d.ports);
    EXPECT_FALSE(d.s.modified);
    EXPECT_FALSE(d.log.history.canUndo());
    // With nothing to undo, the menu text is the bare label.
    EXPECT_EQ(undoText(d.log.history), "&Desfazer");
    redo(d.s, d.ports);
    EXPECT_TRUE(d.s.modified);
    EXPECT_EQ(redoText(d.log.history), "&Refazer inclusão do evento 8");
    // A new change drops what could be redone, and with it the way back to the saved state.
    d.s.sheet.selectedIndex = -1;
    deleteEventAt(d.s, d.ports, 1);
    EXPECT_FALSE(d.log.history.canRedo());
    // The redo brought back event 7. These two undos remove the deletion and then event 7, landing
    // on the saved state again.
    undo(d.s, d.ports);
    undo(d.s, d.ports);
    EXPECT_FALSE(d.s.modified) << "the first state is still the saved one";
    // A new game starts a fresh history.
    startNewGame(d.s, d.ports, "", 0);
    EXPECT_FALSE(d.log.history.canUndo() || d.log.history.canRedo());
}

TEST(EditHistory, UndoRestoresTheSelectionAndNamesTheRows) {
    Desk d;
    d.s.sheet.selectedIndex = 5;
    // Deleting the selected last of six rows moves the selection to 4.
    deleteEventAt(d.s, d.ports, 5);
    EXPECT_EQ(d.s.sheet.selectedIndex, 4);
    d.observer.calls.clear();
    d.observer.inserted.clear();
    d.observer.selections.clear();
    // The recorded calls were cleared first, so what follows is only what the undo reports: one
    // row inserted at 5, a selection of 5 and one sheet notice.
    undo(d.s, d.ports);
    EXPECT_EQ(d.s.sheet.selectedIndex, 5);
    EXPECT_EQ(d.observer.inserted, (std::vector<std::pair<std::size_t, std::size_t>>{{5, 1}}));
    EXPECT_EQ(d.observer.selections, std::vector<std::int32_t>{5});
    EXPECT_EQ(d.observer.count("sheet"), 1) << "an undo shows the row it brought back, wherever the end is";
}

// Which rows each operation announces.
TEST(ChangeNotices, EachOperationNamesItsRows) {
    // Rows turns each notice into a short token. "+first x count" carries a, i or r for append,
    // insert or any other focus. "-first x count" marks a removal, and "~row:old>new" marks an
    // edit, showing the old and new player.
    struct Rows : test::RecordingObserver {
        std::vector<std::string> log;
        void eventsInserted(std::size_t first, std::size_t count, RowFocus focus) override {
            log.push_back("+" + std::to_string(first) + "x" + std::to_string(count) + (focus == RowFocus::Append ? "a" : focus == RowFocus::Insert ? "i" : "r"));
        }
        void eventsRemoved(std::size_t first, const std::vector<EventRecord>& removed) override {
            log.push_back("-" + std::to_string(first) + "x" + std::to_string(removed.size()));
        }
        void eventChanged(std::size_t row, const EventRecord& before, const EventRecord& after) override {
            log.push_back("~" + std::to_string(row) + ":" + std::to_string(before.player) + ">" + std::to_string(after.player));
        }
    };
    struct Case {
        const char* name;
        std::function<void(Desk&)> run;
        std::vector<std::string> rows;
    };
    // Six rows exist, so an append lands at 6 and an insert after selected row 2 lands at 3. A
    // sport change removes all six from row 0. An import removes them and appends its two. An
    // undone delete comes back at 4 with the other focus.
    const Case cases[] = {
        {"append", [](Desk& d) { d.record(7, 1, 1, 3); }, {"+6x1a"}},
        {"insert after row 2", [](Desk& d) { startInsertMode(d.s, d.ports); d.record(7, 1, 1, 3); }, {"+3x1i"}},
        {"delete row 4", [](Desk& d) { deleteEventAt(d.s, d.ports, 4); }, {"-4x1"}},
        {"edit row 1", [](Desk& d) { editEventAt(d.s, d.ports, 1, {42, 1, 0, 0, 7000, 3, 0, 0}); }, {"~1:2>42"}},
        {"sport change clears", [](Desk& d) { changeSport(d.s, d.ports, SportKind::Basketball, false); }, {"-0x6"}},
        {"import", [](Desk& d) { applyEventSequence(d.s, d.ports, "/tmp/x.esf", {{}, {}}); }, {"-0x6", "+0x2a"}},
        {"undo of a delete", [](Desk& d) { deleteEventAt(d.s, d.ports, 4); undo(d.s, d.ports); }, {"-4x1", "+4x1r"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rows rows;
        // Desk(&rows) sends the notices to Rows instead of to its own observer.
        Desk d(&rows);
        // The Yes answers the confirmation that changeSport asks when events exist.
        d.prompter.answers = {Answer::Yes};
        c.run(d);
        EXPECT_EQ(rows.log, c.rows);
    }
}

}  // namespace
}  // namespace vexto
