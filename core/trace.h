// The ENTER and EXIT records that a layer writes when a dumpfile is named.
#pragma once

#include "core/memory.h"
#include "core/parameter.h"

namespace pcat {

// How a call ended, as far as its EXIT record goes.
struct Ending {
    Value returned = {};
    bool outputs_set = true; // if not, they hold whatever the caller left there, and are not read
};

// One invocation of one layer. Without a dumpfile it does nothing at all.
class Trace {
public:
    // Of an outer wrapper, a local operation or a lookup, which draw a call id of their own.
    Trace(const Prototype &traced, TessoraServerHandle *handle);
    // Of a nonblocking function.
    Trace(const Prototype &traced, TessoraServerHandle *handle, int32 call_id);

    explicit operator bool() const { return dumpfile_ != nullptr; }
    [[nodiscard]] int32 call_id() const { return call_id_; }

    void enter(std::span<const Value> values) const;

    // Shows the parameters, unless another layer of the same call has shown them.
    void exit_once(std::span<const Value> values, const Ending &ending) const;
    // Shows the parameters, for a call that has just this one layer.
    void exit(std::span<const Value> values, const Ending &ending) const;
    // Shows none: a worker may be writing them.
    void exit_asynchronous() const;

private:
    class Record;

    const Prototype &traced_;
    CoreOwned<char> dumpfile_; // a copy, so that both records go to one place
    int32 call_id_;
    bool nonblocking_;
};

} // namespace pcat
