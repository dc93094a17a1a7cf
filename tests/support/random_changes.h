#pragma once
// Random sequences of session operations, the same for the same seed: for the history's
// property test, the journal's kill test and the soak run.
#include <cstdint>
#include <random>
#include <string>

#include "model/change_log.h"
#include "model/ports.h"
#include "model/session.h"

namespace vexto::test {

// Answers every question from the random stream; messages and file choosers are ignored.
class RandomPrompter : public Prompter {
public:
    explicit RandomPrompter(std::mt19937& rng) : rng_(rng) {}
    bool askYesNo(const std::string&, const std::string&) override { return rng_() % 2 == 0; }
    Answer askYesNoCancel(const std::string&, const std::string&) override {
        return static_cast<Answer>(rng_() % 3);
    }
    void message(MessageIcon, const std::string&, const std::string&) override {}
    std::optional<std::string> chooseOpenFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<std::string> chooseSaveFile(const FileDialogRequest&) override { return std::nullopt; }
    void openDocument(const std::string&) override {}

private:
    std::mt19937& rng_;
};

// One random operation through the session's named operations (and, with `history`, undo
// and redo now and then). The time source is advanced by the caller.
void randomOperation(Session& s, FieldInput& pane, Ports& ports, std::mt19937& rng, bool history);

// What the journal keeps of a session: its file image and its own state, as one string.
std::string journalledState(const Session& s);

// Stands in front of a journal (or of none) and keeps the session's state before each frame
// written: states()[j] is the state after j frames.
class FrameStates : public JournalSink {
public:
    explicit FrameStates(const Session& s, JournalSink* inner = nullptr) : s_(s), inner_(inner) {}
    bool append(const Change& c, std::string& error) override {
        before_.push_back(journalledState(s_));
        return inner_ ? inner_->append(c, error) : true;
    }
    bool checkpoint(const Session& s, bool fromFile, std::string& error) override {
        before_.clear();
        return inner_ ? inner_->checkpoint(s, fromFile, error) : true;
    }
    std::size_t frames() const { return before_.size(); }
    std::vector<std::string> states() const {
        auto v = before_;
        v.push_back(journalledState(s_));
        return v;
    }

private:
    const Session& s_;
    JournalSink* inner_;
    std::vector<std::string> before_;
};

}  // namespace vexto::test
