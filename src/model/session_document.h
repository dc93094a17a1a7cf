#pragma once
// The one session of a program behind one door. Windows and tests read it through session();
// it changes only through the session's named operations (model/session.h, recording.h,
// field_input.h, the file loads and saves), each of which builds its change records and
// commits them through commitChange, so the journal, the edit history and the windows hear
// of everything that changes.
#include <type_traits>
#include <utility>

#include "model/field_input.h"
#include "model/ports.h"
#include "model/session.h"

namespace vexto {

class SessionDocument {
public:
    explicit SessionDocument(Ports& ports) : ports_(ports) {}
    SessionDocument(const SessionDocument&) = delete;
    SessionDocument& operator=(const SessionDocument&) = delete;

    const Session& session() const { return session_; }
    Ports& ports() { return ports_; }

    // One named operation, called as op(session, ports, args...).
    template <class R, class... P>
    R run(R (*op)(Session&, Ports&, P...), std::type_identity_t<P>... args) {
        return op(session_, ports_, std::forward<P>(args)...);
    }
    // One of the field pane's operations, which also take the pane's own state.
    template <class R, class... P>
    R run(R (*op)(Session&, FieldInput&, Ports&, P...), FieldInput& pane, std::type_identity_t<P>... args) {
        return op(session_, pane, ports_, std::forward<P>(args)...);
    }
    // An operation that needs more than that (an overloaded one, a file guard, the marks):
    // `f(session, ports)` calls it. Nothing else may write the session through this door.
    template <class F>
    decltype(auto) change(F&& f) {
        return std::forward<F>(f)(session_, ports_);
    }

private:
    Session session_;
    Ports& ports_;
};

}  // namespace vexto
