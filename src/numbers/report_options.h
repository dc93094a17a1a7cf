#pragma once
// What the report dialog asks for. Every opening starts from these defaults.

namespace vexto {

struct ReportOptions {
    bool includeTeam = true;
    bool includePerPlayer = true;
    bool includePerAction = true;
    bool showAfterwards = true;
};

}  // namespace vexto
