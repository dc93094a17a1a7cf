#include "cli/cli_ports.h"

#include <iostream>

namespace vexto::cli {

void CliPrompter::message(MessageIcon icon, const std::string& title, const std::string& text) {
    QuietPrompter::message(icon, title, text);
    // Errors end the command and are printed by it, with the file they concern.
    if (icon != MessageIcon::Warning) return;
    std::string line = text;
    for (char& c : line)
        if (c == '\n') c = ' ';
    std::cerr << "vexto-cli: " << title << ": " << line << "\n";
}

}  // namespace vexto::cli
