// The other process of the benchmarks: a catalog service, and beside it a bare socket as the floor.
// Both answer from bytes made in advance, so what is measured is the client's work.
#pragma once

#include "support/records.h"
#include "support/scratch_directory.h"

#include <span>

#include <sys/types.h>

namespace pcat::bench {

inline constexpr int32 columns = 40;
inline constexpr size_t cell_size = 12;
inline constexpr size_t small_size = 64;

// The size of the reply to PCAT_getAllRows.
size_t reply_size(int32 rows);

// Ends the run, since a figure for calls that fail would mean nothing.
void require(bool holds, const char *what);

// What PCAT_getAllRows delivered. It is released with this.
struct Rows {
    Rows(TessoraServerHandle *handle, int32 wanted);
    Rows(const Rows &) = delete;
    Rows &operator=(const Rows &) = delete;
    ~Rows();

    int32 *ids = nullptr;
    char **names = nullptr;
    PC_DisplayRow *rows = nullptr;
    int32 count = 0;
};

class Peer {
public:
    // Forks, so it must come before the process has threads.
    Peer();
    Peer(const Peer &) = delete;
    Peer &operator=(const Peer &) = delete;
    ~Peer();

    [[nodiscard]] TessoraServerHandle *handle() const { return handle_; }

    // The floor: writes 64 bytes to the bare socket, and reads a reply to PCAT_getAllRows or, for
    // no rows, 64 bytes.
    void exchange(int32 rows, std::span<char> answer) const;

    // Confines every thread of both processes to one CPU, or frees them again.
    void pin(bool to_one_cpu) const;

private:
    test::ScratchDirectory scratch_;
    pid_t pid_ = -1;
    int socket_ = -1;
    TessoraServerHandle *handle_ = nullptr;
};

} // namespace pcat::bench
