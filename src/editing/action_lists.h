#pragma once
// The action editor's working tables. Its list lines show names only, so a line stands for
// the first entry of its name in the table behind the list.
#include <string_view>

#include "model/action_table.h"

namespace vexto {

// The first entry with exactly this name (CP1252), or null.
const ActionDef* firstNamed(const ActionTable& table, std::string_view name);
// Erases the first entry with this name; false when there is none.
bool eraseFirstNamed(ActionTable& table, std::string_view name);

// "Novo Fundamento": the typed name (CP1252) cut to the table's field, the code read as the
// dialogs read numbers. Any name and any code is taken.
ActionDef newActionDef(std::string_view name, std::string_view codeText);

}  // namespace vexto
