#pragma once
// Reading a session for a command: the same reader and the same apply step as the desktop,
// with ports that never ask anything.
#include <string>

#include "model/ports.h"
#include "model/session.h"

namespace vexto::cli {

// Answers every question with No and keeps the last message shown.
class QuietPrompter : public Prompter {
public:
    std::string lastMessage;
    bool askYesNo(const std::string&, const std::string&) override { return false; }
    Answer askYesNoCancel(const std::string&, const std::string&) override { return Answer::Cancel; }
    void message(MessageIcon, const std::string&, const std::string& text) override { lastMessage = text; }
    std::optional<std::string> chooseOpenFile(const FileDialogSpec&) override { return std::nullopt; }
    std::optional<std::string> chooseSaveFile(const FileDialogSpec&) override { return std::nullopt; }
    void openDocument(const std::string&) override {}
};

struct CliPorts {
    QuietPrompter prompter;
    SessionObserver observer;
    SystemTimeSource time;
    Ports ports{prompter, observer, time};
};

// Reads SESSION.vxs into `session`; on failure prints one line and returns false.
bool loadSessionForCommand(const std::string& path, Session& session);
// Writes bytes safely; on failure prints one line and returns false.
bool writeOutput(const std::string& path, const std::string& bytes);
// Parses a whole decimal number (optionally signed).
bool parseNumber(const std::string& text, long long& value);

}  // namespace vexto::cli
