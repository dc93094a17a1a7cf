/*
 * Looks up entries in an action table by exact byte comparison, always returning the first match,
 * and builds a new entry from typed text.
 */
#include "editing/action_lists.h"

#include <algorithm>

#include "editing/dialog_number.h"
#include "model/cp1252.h"

namespace vexto {

namespace {
ActionTable::const_iterator findNamed(const ActionTable& table, std::string_view name) {
    // The match is exact: case, accents and trailing blanks all count.
    return std::find_if(table.begin(), table.end(), [&](const ActionDef& d) { return d.name == name; });
}
}  // namespace

const ActionDef* firstNamed(const ActionTable& table, std::string_view name) {
    auto it = findNamed(table, name);
    return it == table.end() ? nullptr : &*it;
}

bool eraseFirstNamed(ActionTable& table, std::string_view name) {
    auto it = findNamed(table, name);
    if (it == table.end()) return false;
    table.erase(it);
    return true;
}

ActionDef newActionDef(std::string_view name, std::string_view codeText) {
    // clampText cuts the name to kActionNameMax. The code goes through dialogNumber, so unreadable
    // text becomes 0.
    return {clampText(name, kActionNameMax), dialogNumber(codeText)};
}

}  // namespace vexto
