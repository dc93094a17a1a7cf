/*
 * Implements the test prompter, the recording observer, a temporary folder and two whole-file
 * helpers. Every prompter call first appends an Asked record to `asked`. Questions then pop the
 * front of `answers`, and file and folder choosers pop the front of `files`, so a test queues
 * answers in the order the code asks and afterwards checks what was asked. TempDir makes a unique
 * folder when built and removes it with its contents when destroyed.
 */
#include "support/fakes.h"

#include <unistd.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace vexto::test {

// All four question methods end here. Their refusal is No for yes/no and Cancel for three-way
// questions, so an unscripted question makes the code back out. ADD_FAILURE is non-fatal, so the
// test keeps running.
Answer ScriptedPrompter::nextAnswer(const std::string& title, const std::string& text, Answer refusal) {
    if (answers.empty()) {
        // A question the test did not script is a question nobody expected.
        ADD_FAILURE() << "unexpected question \"" << title << "\": " << text;
        return refusal;
    }
    const Answer a = answers.front();
    answers.pop_front();
    return a;
}

bool ScriptedPrompter::askYesNo(const std::string& title, const std::string& text) {
    // The record is added before the answer is taken, so `asked` holds a question even when it
    // failed as unexpected.
    asked.push_back({"yesno", title, text, MessageIcon::Question, {}});
    return nextAnswer(title, text, Answer::No) == Answer::Yes;
}

Answer ScriptedPrompter::askYesNoCancel(const std::string& title, const std::string& text) {
    asked.push_back({"yesnocancel", title, text, MessageIcon::Question, {}});
    return nextAnswer(title, text, Answer::Cancel);
}

bool ScriptedPrompter::askYesNoWithDefault(const std::string& title, const std::string& text, bool enterSaysYes) {
    // Records under the same kind as the plain question and only adds which answer Enter gives;
    // the refusal stays No whatever that default is.
    asked.push_back({"yesno", title, text, MessageIcon::Question, {}, enterSaysYes ? Answer::Yes : Answer::No});
    return nextAnswer(title, text, Answer::No) == Answer::Yes;
}

Answer ScriptedPrompter::askYesNoCancelWithDefault(const std::string& title, const std::string& text,
                                                   Answer enterGives) {
    asked.push_back({"yesnocancel", title, text, MessageIcon::Question, {}, enterGives});
    return nextAnswer(title, text, Answer::Cancel);
}

void ScriptedPrompter::message(MessageIcon icon, const std::string& title, const std::string& text) {
    asked.push_back({"message", title, text, icon, {}});
}

std::optional<std::string> ScriptedPrompter::chooseOpenFile(const FileDialogRequest& request) {
    // A queued std::nullopt cancels just this dialog, while an empty queue cancels this one and
    // every later one.
    asked.push_back({"open", request.title, request.filterLabel, MessageIcon::Information, request});
    if (files.empty()) return std::nullopt;
    auto f = files.front();
    files.pop_front();
    return f;
}

std::optional<std::string> ScriptedPrompter::chooseSaveFile(const FileDialogRequest& request) {
    asked.push_back({"save", request.title, request.filterLabel, MessageIcon::Information, request});
    if (files.empty()) return std::nullopt;
    auto f = files.front();
    files.pop_front();
    return f;
}

std::optional<std::string> ScriptedPrompter::chooseFolder(const std::string& title, const std::string& startFolder) {
    asked.push_back({"folder", title, startFolder, MessageIcon::Information, {}});
    if (files.empty()) return std::nullopt;
    auto f = files.front();
    files.pop_front();
    return f;
}

void RecordingObserver::eventsInserted(std::size_t first, std::size_t count, RowFocus focus) {
    inserted.emplace_back(first, count);
    // Only Append and Insert get a suffix; any other focus is logged as plain "sheet", the name
    // removals and edits use too.
    calls.push_back(focus == RowFocus::Append ? "sheet:append" : focus == RowFocus::Insert ? "sheet:insert" : "sheet");
}

int RecordingObserver::count(const std::string& call) const {
    // Counts exact matches only: count("sheet") leaves out "sheet:append" and "sheet:reset".
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

TempDir::TempDir(Where where) {
    std::filesystem::path parent = std::filesystem::temp_directory_path();
    if (where == Memory && access("/dev/shm", W_OK) == 0) parent = "/dev/shm";
    std::string templ = (parent / "vexto-test-XXXXXX").string();
    // mkdtemp rewrites the X's in place and creates the folder, so `templ` then holds the real
    // path; data() gives it the writable buffer.
    if (!mkdtemp(templ.data())) throw std::runtime_error("mkdtemp failed");
    dir_ = templ;
}

TempDir::~TempDir() {
    std::error_code ec;
    // Restores owner permissions first, so a folder a test made read-only can still be removed;
    // the error_code forms keep the destructor from throwing.
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(dir_, ec);
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A missing file gives an empty string, with no error reported.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace vexto::test
