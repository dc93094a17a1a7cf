#pragma once
// Where changes go besides the session: the journal on disk and the edit history in memory.
#include <cstddef>
#include <string>
#include <vector>

#include "model/change.h"

namespace vexto {

class Prompter;
struct Session;

// The journal as the door sees it: a change is written and flushed to disk, or the reason
// why not is given.
class JournalSink {
public:
    virtual ~JournalSink() = default;
    virtual bool append(const Change& c, std::string& error) = 0;
    // The session as it stands becomes the journal's new start. `fromFile`: the session file
    // holds exactly this session.
    virtual bool checkpoint(const Session& s, bool fromFile, std::string& error) = 0;
};

// Unlimited undo and redo. Entries before `position()` are done; those after it are undone
// and can be redone until a new change drops them.
class EditHistory {
public:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    void push(Change&& c);
    void clear();  // a fresh history, as after a load or a new game; the start counts as saved
    void reserve(std::size_t n) { entries_.reserve(n); }
    bool canUndo() const { return position_ > 0; }
    bool canRedo() const { return position_ < entries_.size(); }
    const Change& nextUndo() const { return entries_[position_ - 1]; }
    const Change& nextRedo() const { return entries_[position_]; }
    void stepBack() { --position_; }
    void stepForward() { ++position_; }
    std::size_t position() const { return position_; }
    std::size_t size() const { return entries_.size(); }
    std::size_t pushes() const { return pushes_; }  // changes ever kept
    // The state at the current position is what the session file holds.
    void markSaved() { saved_ = position_; }
    // No position is saved any more (a recovered session, a failed base).
    void forgetSaved() { saved_ = kNone; }
    bool atSaved() const { return saved_ == position_; }

private:
    std::vector<Change> entries_;
    std::size_t position_ = 0;
    std::size_t saved_ = 0;
    std::size_t pushes_ = 0;
};

struct ProgramState;

class ChangeLog {
public:
    JournalSink* journal = nullptr;
    ProgramState* program = nullptr;  // for the marks of the analyses
    EditHistory history;

    // Writes a change to the journal, when there is one, and says whether it is there. A
    // failure is shown once, until a write works again; the change goes ahead either way.
    // After a failure the journal is broken: it takes no more changes until restart() has
    // written the whole session as its new start.
    bool write(const Change& c, Prompter& prompter);
    void checkpoint(const Session& s, bool fromFile, Prompter& prompter);
    void restart(const Session& s, Prompter& prompter) { checkpoint(s, false, prompter); }
    bool broken() const { return broken_; }

private:
    void reportFailure(const std::string& why, Prompter& prompter);
    bool failureShown_ = false;
    bool broken_ = false;
};

// "Desfazer inclusão do evento 57" and "Refazer ...", or the bare words when there is nothing.
std::string undoText(const EditHistory& h);
std::string redoText(const EditHistory& h);

// Ctrl+Z and Ctrl+Y. Each returns whether anything was undone or redone; the session
// becomes unsaved unless it returns to the state of its file.
bool undo(Session& s, Ports& ports);
bool redo(Session& s, Ports& ports);

}  // namespace vexto
