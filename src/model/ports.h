#pragma once
// The three interfaces through which the core reaches the outside world.
// The desktop implements them with Qt; tests replace them with scripted fakes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vexto {

enum class MessageIcon { Information, Warning, Error, Question };
enum class Answer { Yes, No, Cancel };

// A file chooser request. All texts are UTF-8.
struct FileDialogRequest {
    std::string title;
    std::string filterLabel;    // "Vexto Scouting Data (*.vxs)"
    std::string filterPattern;  // "*.vxs" or "*.pse;*.pst"
    std::string defaultExtension;  // without dot; appended when the user types none
    bool overwritePrompt = false;
};

// Every user-visible question and message. Texts are UTF-8, exactly as shown.
class Prompter {
public:
    virtual ~Prompter() = default;
    virtual bool askYesNo(const std::string& title, const std::string& text) = 0;
    virtual Answer askYesNoCancel(const std::string& title, const std::string& text) = 0;
    // The same questions with the answer that Enter gives chosen by the caller: where Yes
    // would throw work away, Enter must keep it.
    virtual bool askYesNoWithDefault(const std::string& title, const std::string& text, bool enterSaysYes) {
        (void)enterSaysYes;
        return askYesNo(title, text);
    }
    virtual Answer askYesNoCancelWithDefault(const std::string& title, const std::string& text, Answer enterGives) {
        (void)enterGives;
        return askYesNoCancel(title, text);
    }
    virtual void message(MessageIcon icon, const std::string& title, const std::string& text) = 0;
    // A path (native, UTF-8) or nothing when cancelled.
    virtual std::optional<std::string> chooseOpenFile(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> chooseSaveFile(const FileDialogRequest& request) = 0;
    // A folder (native, UTF-8), starting at `startFolder`, or nothing when cancelled.
    virtual std::optional<std::string> chooseFolder(const std::string& /*title*/, const std::string& /*startFolder*/) {
        return std::nullopt;
    }
    // Shows a written document (a report) with the desktop's viewer; the program does not wait.
    virtual void openDocument(const std::string& path) = 0;
};

struct EventRecord;

// How the event sheet follows rows that came in: to the end (an append), to the selection
// (an insertion) or to the first new row (an undo or redo).
enum class RowFocus : std::uint8_t { None, Append, Insert, Row };

// What the windows need to hear about. Every notification defaults to nothing. Each change
// of the session is announced after it is on disk (when the journal is on) and in memory.
class SessionObserver {
public:
    virtual ~SessionObserver() = default;
    // Rows of the event list.
    virtual void eventsInserted(std::size_t /*first*/, std::size_t /*count*/, RowFocus) {}
    // `removed` holds the records that left, in order, from row `first` on.
    virtual void eventsRemoved(std::size_t /*first*/, const std::vector<EventRecord>& /*removed*/) {}
    virtual void eventChanged(std::size_t /*row*/, const EventRecord& /*before*/, const EventRecord& /*after*/) {}
    virtual void eventsReset() {}  // a whole new list: load, new game, recovery
    virtual void selectionChanged(std::int32_t /*before*/, std::int32_t /*after*/) {}
    virtual void watchedActionChanged(std::int32_t /*watched*/) {}
    virtual void attackDirectionChanged(std::uint32_t /*direction*/) {}
    virtual void commentsChanged() {}
    virtual void commentsLoaded() {}  // a loaded session brought comments to show
    virtual void recordingChanged() {}  // the pending selection, insert mode or carry
    virtual void marksChanged() {}
    virtual void historyChanged() {}  // what undo and redo offer, and the unsaved flag
    virtual void statusInvalidated() {}
    virtual void fieldRepaint() {}
    virtual void titleChanged(const std::string& /*utf8Title*/) {}
    virtual void clockRepaint() {}
    virtual void actionButtonsRebuilt() {}
    virtual void playerButtonsRebuilt() {}
    virtual void playerButtonsRepaint() {}
    virtual void sportChanged() {}
    virtual void anonymousModeChanged(bool /*on*/) {}
};

// Whole seconds since the epoch.
class TimeSource {
public:
    virtual ~TimeSource() = default;
    virtual std::int64_t now() = 0;
};

// The system clock.
class SystemTimeSource : public TimeSource {
public:
    std::int64_t now() override;
};

// What an operation needs from outside, passed as one bundle.
class ChangeLog;

struct Ports {
    Prompter& prompter;
    SessionObserver& observer;
    TimeSource& time;
    ChangeLog* log = nullptr;  // journal and edit history; none for work that keeps neither
};

// A message as it was shown.
struct ShownMessage {
    MessageIcon icon = MessageIcon::Information;
    std::string title;
    std::string text;
};

// For work without anyone to ask (command line, benchmarks): declines every question and
// file chooser and keeps every message shown, in order.
class QuietPrompter : public Prompter {
public:
    std::vector<ShownMessage> messages;
    std::string lastMessage;  // the text of the last one
    bool askYesNo(const std::string&, const std::string&) override { return false; }
    Answer askYesNoCancel(const std::string&, const std::string&) override { return Answer::Cancel; }
    void message(MessageIcon icon, const std::string& title, const std::string& text) override {
        messages.push_back({icon, title, text});
        lastMessage = text;
    }
    std::optional<std::string> chooseOpenFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<std::string> chooseSaveFile(const FileDialogRequest&) override { return std::nullopt; }
    void openDocument(const std::string&) override {}
};

struct QuietPorts {
    QuietPrompter prompter;
    SessionObserver observer;
    SystemTimeSource time;
    Ports ports{prompter, observer, time};
};

}  // namespace vexto
