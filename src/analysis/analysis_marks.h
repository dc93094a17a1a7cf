#pragma once
// The marks of the analyses as changes: adding an analysis and deleting all markers can be
// undone like any change of the session.
#include <cstddef>

namespace vexto {

struct Session;
struct Ports;
struct ProgramState;

// "&Adicionar esta análise": marks every event that passes the program's analysis settings.
// Returns the number of marks added.
std::size_t addAnalysisMarks(Session& s, ProgramState& program, Ports& ports, bool traceCarries);
// "&Deletar todos os marcadores!". Returns whether there was anything to delete.
bool deleteAllMarks(Session& s, ProgramState& program, Ports& ports);

}  // namespace vexto
