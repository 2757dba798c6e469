/*
 * Keeps the living watches in a linked list under one mutex. Constructor and destructor link and
 * unlink the watch itself, so nothing is allocated, and report() sets the flag of every watch on
 * that very ticket object.
 */
#include "core/unanswered.h"

#include <mutex>
#include <utility>

namespace pcat {
namespace {

constinit std::mutex mutex;
constinit UnansweredWatch *watches = nullptr;

} // namespace

UnansweredWatch::UnansweredWatch(const TessoraNBTicket &ticket, bool &unanswered)
    : ticket_(ticket), unanswered_(unanswered) {
    const std::scoped_lock lock(mutex);
    next_ = std::exchange(watches, this);
}

UnansweredWatch::~UnansweredWatch() {
    const std::scoped_lock lock(mutex);
    // Walks the links rather than the watches, so the head needs no special case.
    UnansweredWatch **link = &watches;
    while (*link != this)
        link = &(*link)->next_;
    *link = next_;
}

void UnansweredWatch::report(const TessoraNBTicket *ticket) {
    const std::scoped_lock lock(mutex);
    for (const UnansweredWatch *watch = watches; watch; watch = watch->next_) {
        if (&watch->ticket_ == ticket)
            watch->unanswered_ = true;
    }
}

} // namespace pcat
