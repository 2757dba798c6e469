// Tells a waiting outer wrapper that its call succeeded without a reply.
//
// The trace must know this, or it would read outputs that were never set. But all that comes back
// from a worker is the result, and that is a plain TESSORA_RESULT_OK. So a wrapper whose call is
// being traced leaves word of the ticket that it waits on.
#pragma once

#include <pcat/common.h>

namespace pcat {

class UnansweredWatch {
public:
    // While this lives, report() for the ticket sets `unanswered`.
    UnansweredWatch(const TessoraNBTicket &ticket, bool &unanswered);
    UnansweredWatch(const UnansweredWatch &) = delete;
    UnansweredWatch &operator=(const UnansweredWatch &) = delete;
    ~UnansweredWatch();

    static void report(const TessoraNBTicket *ticket);

private:
    const TessoraNBTicket &ticket_;
    bool &unanswered_;
    UnansweredWatch *next_;
};

} // namespace pcat
