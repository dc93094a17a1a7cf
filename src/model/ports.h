#pragma once
// The three interfaces through which the core reaches the outside world.
// The desktop implements them with Qt; tests replace them with scripted fakes.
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
    virtual void message(MessageIcon icon, const std::string& title, const std::string& text) = 0;
    // A path (native, UTF-8) or nothing when cancelled.
    virtual std::optional<std::string> chooseOpenFile(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> chooseSaveFile(const FileDialogRequest& request) = 0;
    // Shows a written document (a report) with the desktop's viewer; the program does not wait.
    virtual void openDocument(const std::string& path) = 0;
};

enum class SheetRefresh { Plain, AfterAppend, AfterInsert };

// What the windows need to hear about. Every notification defaults to nothing.
class SessionObserver {
public:
    virtual ~SessionObserver() = default;
    virtual void sheetRefresh(SheetRefresh) {}
    virtual void statusInvalidated() {}
    virtual void fieldRepaint() {}
    virtual void titleChanged(const std::string& /*utf8Title*/) {}
    virtual void clockRepaint() {}
    virtual void actionButtonsRebuilt() {}
    virtual void playerButtonsRebuilt() {}
    virtual void playerButtonsRepaint() {}
    virtual void sportChanged() {}
    virtual void anonymousModeChanged(bool /*on*/) {}
    virtual void commentsLoaded() {}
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
struct Ports {
    Prompter& prompter;
    SessionObserver& observer;
    TimeSource& time;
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
