#pragma once
// The ports of a command: nothing is ever asked, and every warning the core gives is
// written to stderr at once, in the order given.
#include "model/ports.h"

namespace vexto::cli {

class CliPrompter : public QuietPrompter {
public:
    void message(MessageIcon icon, const std::string& title, const std::string& text) override;
};

struct CliPorts {
    CliPrompter prompter;
    SessionObserver observer;
    SystemTimeSource time;
    Ports ports{prompter, observer, time};
};

}  // namespace vexto::cli
