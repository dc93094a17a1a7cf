#pragma once
// Scripted stand-ins for the ports: answers are queued, everything asked is recorded.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "model/ports.h"

namespace vexto::test {

struct Asked {
    std::string kind;  // "yesno", "yesnocancel", "message", "open", "save", "folder"
    std::string title;
    std::string text;  // message text, or the filter label of a file dialog
    MessageIcon icon = MessageIcon::Information;
    FileDialogRequest dialog;
    Answer enterGives = Answer::Yes;  // for questions: the answer Enter would give
};

class ScriptedPrompter : public Prompter {
public:
    std::deque<Answer> answers;                      // for questions; none left fails the test
    std::deque<std::optional<std::string>> files;    // for file choosers; cancel when empty
    std::vector<Asked> asked;

    bool askYesNo(const std::string& title, const std::string& text) override;
    Answer askYesNoCancel(const std::string& title, const std::string& text) override;
    bool askYesNoWithDefault(const std::string& title, const std::string& text, bool enterSaysYes) override;
    Answer askYesNoCancelWithDefault(const std::string& title, const std::string& text, Answer enterGives) override;
    void message(MessageIcon icon, const std::string& title, const std::string& text) override;
    std::optional<std::string> chooseOpenFile(const FileDialogRequest& request) override;
    std::optional<std::string> chooseSaveFile(const FileDialogRequest& request) override;
    // Folder choosers take their answers from `files` too; the title is kept, the start
    // folder goes in `text`.
    std::optional<std::string> chooseFolder(const std::string& title, const std::string& startFolder) override;
    void openDocument(const std::string& path) override { opened.push_back(path); }
    std::vector<std::string> opened;

    const Asked& last() const { return asked.back(); }

private:
    Answer nextAnswer(const std::string& title, const std::string& text, Answer refusal);
};

class RecordingObserver : public SessionObserver {
public:
    std::vector<std::string> calls;  // "sheet:append", "status", "field", "title:<t>", ...
    std::vector<std::string> titles;

    // Rows: "sheet:append", "sheet:insert" for new rows, "sheet" for the other row changes.
    void eventsInserted(std::size_t first, std::size_t count, RowFocus focus) override;
    void eventsRemoved(std::size_t, const std::vector<EventRecord>&) override { calls.push_back("sheet"); }
    void eventChanged(std::size_t, const EventRecord&, const EventRecord&) override { calls.push_back("sheet"); }
    void eventsReset() override { calls.push_back("sheet:reset"); }
    void selectionChanged(std::int32_t, std::int32_t after) override { selections.push_back(after); }
    void watchedActionChanged(std::int32_t) override { calls.push_back("watched"); }
    void attackDirectionChanged(std::uint32_t) override { calls.push_back("direction"); }
    void commentsChanged() override { calls.push_back("comments-changed"); }
    void recordingChanged() override { ++recordingChanges; }
    void marksChanged() override { calls.push_back("marks"); }
    void historyChanged() override { ++historyChanges; }
    std::vector<std::int32_t> selections;
    std::vector<std::pair<std::size_t, std::size_t>> inserted;  // first, count
    int recordingChanges = 0;
    int historyChanges = 0;
    void statusInvalidated() override { calls.push_back("status"); }
    void fieldRepaint() override { calls.push_back("field"); }
    void titleChanged(const std::string& t) override { calls.push_back("title"); titles.push_back(t); }
    void clockRepaint() override { calls.push_back("clock"); }
    void actionButtonsRebuilt() override { calls.push_back("actions"); }
    void playerButtonsRebuilt() override { calls.push_back("players"); }
    void playerButtonsRepaint() override { calls.push_back("players-repaint"); }
    void sportChanged() override { calls.push_back("sport"); }
    void anonymousModeChanged(bool on) override { calls.push_back(on ? "anon-on" : "anon-off"); }
    void commentsLoaded() override { calls.push_back("comments"); }
    int count(const std::string& call) const;
};

class ManualTime : public TimeSource {
public:
    std::int64_t t = 1'700'000'000;
    std::int64_t now() override { return t; }
};

// A session-free bundle of the three fakes.
struct FakePorts {
    ScriptedPrompter prompter;
    RecordingObserver observer;
    ManualTime time;
    Ports ports{prompter, observer, time};
};

// A temporary folder removed with the object.
class TempDir {
public:
    enum Where { Disk, Memory };  // Memory: a RAM-backed folder where there is one (fast syncs)
    explicit TempDir(Where where = Disk);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string path(const std::string& name) const { return dir_ + "/" + name; }
    const std::string& dir() const { return dir_; }

private:
    std::string dir_;
};

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& bytes);

}  // namespace vexto::test
