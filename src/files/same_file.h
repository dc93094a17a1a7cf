#pragma once
// Whether two paths name one file, and the guard of every output against the file being
// read: an export, report or conversion written onto its own input would destroy it.
#include <string>

namespace vexto {

struct Session;
struct Ports;

// True when both paths name the same existing file (same device and inode), whatever their
// spelling: relative or absolute, through links, or a second hard link.
bool sameFile(const std::string& pathA, const std::string& pathB);

// True when both paths, once every symbolic link in them is followed, name one entry of one
// folder, so that replacing the file at one replaces the file at the other. Unlike sameFile,
// a second hard link is another name: a safe write there leaves this one's bytes alone.
bool sameName(const std::string& pathA, const std::string& pathB);

// The reason given when an output would replace its input (Portuguese, UTF-8).
std::string reasonOutputIsInput(const std::string& output, const std::string& input);

// For the desktop's export commands: when `path` is the open session's own file, shows the
// refusal under `title` and returns true; nothing is written then.
bool refuseSessionFileAsOutput(const Session& s, Ports& ports, const std::string& path, const char* title);

}  // namespace vexto
