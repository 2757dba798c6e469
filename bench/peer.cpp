/*
 * Forks a child that answers catalog calls through a service and bare requests on a socket pair,
 * while the parent keeps the client handle and the other end of the pair. Both ways of asking for
 * rows draw on the same cached replies, so they deliver the same bytes. The child starts its
 * service first and then sends 64 bytes; the parent waits for these before it opens the handle.
 * Closing the parent's end of the pair ends the child's loop, and with it the child.
 */
#include "peer.h"

#include <pcat_settings.h>
#include <service.h>

#include <cstring>

#include <sched.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pcat::bench {
namespace {

using test::Wire;

const std::string cell(cell_size, 'x');

// One row is encoded once and appended `count` times; then come one name and one number per row.
std::string make_reply(int32 count) {
    const auto size = static_cast<size_t>(count);
    const Wire row = Wire().row(test::Texts(columns, cell.c_str()));
    Wire reply = Wire().i32(TESSORA_RESULT_OK).i32(count).i32(count);
    for (size_t i = 0; i < size; ++i)
        reply.add(row);
    return reply.texts(test::Texts(size, cell.c_str())).numbers(test::Numbers(size, 7)).message();
}

// Key 0 holds the 64-byte answer of the small floor, not a reply without rows. The lock is gone
// when the caller uses the reference, which is sound because map nodes stay in place on insertion
// and no entry is changed once made.
const std::string &reply_of(int32 rows) {
    static std::mutex mutex;
    static std::map<int32, std::string> made{{0, std::string(small_size, 'x')}};
    const std::scoped_lock lock(mutex);
    if (!made.contains(rows))
        made[rows] = make_reply(rows);
    return made[rows];
}

// A stream may deliver less than was asked for: if 40 of 64 bytes arrive, the next round asks for
// the other 24. End of file or an error gives false, even after part of the bytes.
bool read_all(int socket, std::span<char> bytes) {
    for (ssize_t size = 0; !bytes.empty(); bytes = bytes.subspan(static_cast<size_t>(size))) {
        size = read(socket, bytes.data(), bytes.size());
        if (size <= 0)
            return false;
    }
    return true;
}

void write_all(int socket, std::span<const char> bytes) {
    require(write(socket, bytes.data(), bytes.size()) == std::ssize(bytes), "writing");
}

// Until the other end of `floor_socket` is closed.
void serve(const std::string &path, int floor_socket) {
    lumo::Service service(path, PCAT_PASS_PHRASE);
    service.handle("PCAT_getPCValue", [reply = Wire().i32(0).text(cell.c_str()).message()](
                                          const lumo::IncomingCall &call) { call.reply(reply); });
    // The language code, which ends the request, is the number of rows.
    service.handle("PCAT_getAllRows", [](const lumo::IncomingCall &call) {
        // A request that ends in a zero byte and "1000" asks for 1000 rows. Text that is no number
        // makes std::stoi throw.
        const std::string_view request = call.request();
        call.reply(reply_of(std::stoi(std::string(request.substr(request.rfind('\0') + 1)))));
    });

    std::array<char, small_size> question{};
    write_all(floor_socket, question); // ready
    while (read_all(floor_socket, question))
        write_all(floor_socket, reply_of(lumo::load_little_endian<int32>(question.data())));
}

} // namespace

size_t reply_size(int32 rows) {
    // The difference between one row and none cancels the fixed part, so the size for any count
    // follows without building that reply.
    const size_t per_row = make_reply(1).size() - make_reply(0).size();
    return make_reply(0).size() + static_cast<size_t>(rows) * per_row;
}

void require(bool holds, const char *what) {
    if (!holds) {
        std::fprintf(stderr, "%s failed\n", what);
        // Skips destructors and exit handlers, so a failure in the parent does not stop in ~Peer
        // to wait for the child.
        std::_Exit(EXIT_FAILURE);
    }
}

Rows::Rows(TessoraServerHandle *handle, int32 wanted) {
    std::array<char *, columns> column_names{};
    column_names.fill(test::text("column"));
    // The temporary string lives until the whole expression ends, so its buffer outlasts the call.
    require(PCAT_getAllRows(handle, std::to_string(wanted).data(), column_names.data(), columns,
                            test::out(ids), test::out(names), test::out(rows), &count,
                            nullptr) == TESSORA_RESULT_OK &&
                count == wanted,
            "PCAT_getAllRows");
}

Rows::~Rows() {
    PCAT_freeRows(rows, count);
    freeStringList(names, count);
    tessora_core_free(ids);
}

Peer::Peer() {
    const std::string path = scratch_ / "socket";
    int ends[2];
    require(socketpair(AF_UNIX, SOCK_STREAM, 0, ends) == 0, "socketpair");
    pid_ = fork();
    require(pid_ >= 0, "fork");
    // Each process drops the end it does not use. If the child kept a copy of ends[0], it would
    // never see end of file, and ~Peer would wait forever.
    close(ends[pid_ == 0 ? 0 : 1]);
    if (pid_ == 0) {
        serve(path, ends[1]);
        // The child must not return from the constructor, or it would go on to run the benchmarks
        // too and remove the parent's scratch directory.
        std::_Exit(EXIT_SUCCESS);
    }
    socket_ = ends[0];
    std::array<char, small_size> ready{};
    require(read_all(socket_, ready) && tessora_open(path.c_str(), &handle_) == 0, "connecting");
}

Peer::~Peer() {
    tessora_close(handle_);
    close(socket_);
    waitpid(pid_, nullptr, 0);
}

// `answer` must have exactly the size of the reply: 64 bytes for no rows, else reply_size(rows). A
// shorter one leaves bytes for the next exchange to misread; a longer one blocks.
void Peer::exchange(int32 rows, std::span<char> answer) const {
    std::array<char, small_size> question{};
    lumo::store_little_endian(question.data(), rows);
    write_all(socket_, question);
    require(read_all(socket_, answer), "reading");
}

void Peer::pin(bool to_one_cpu) const {
    // Taken on the first call, before any thread is confined, so it is the mask to go back to.
    static const cpu_set_t all = [] {
        cpu_set_t set;
        require(sched_getaffinity(0, sizeof set, &set) == 0, "sched_getaffinity");
        return set;
    }();
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(static_cast<size_t>(sched_getcpu()), &one);
    for (const pid_t process : {getpid(), pid_}) {
        const std::string threads = "/proc/" + std::to_string(process) + "/task";
        for (const auto &thread : std::filesystem::directory_iterator(threads)) {
            const pid_t id = std::stoi(thread.path().filename());
            // A thread may end between being listed and being set, which ESRCH reports and which
            // does no harm.
            require(sched_setaffinity(id, sizeof one, to_one_cpu ? &one : &all) == 0 ||
                        errno == ESRCH,
                    "sched_setaffinity");
        }
    }
}

} // namespace pcat::bench
