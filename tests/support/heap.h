// Counts the allocations of the whole process, and can make one of them fail. Linking this
// replaces malloc and its kin.
#pragma once

#include <cstddef>

namespace pcat::test::heap {

size_t allocations();

// The nth allocation from now, on whichever thread, fails.
void fail_allocation(size_t nth);
bool failure_has_fired();
// Returns whether it had fired.
bool disarm();

} // namespace pcat::test::heap
