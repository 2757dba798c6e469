// A paper catalog in memory, with just the operations that the example uses.
//
// Usage: sample_service PROGRAM
// Runs PROGRAM with the path of the service's socket, and ends when and as it does.
#include "core/descriptors.h"

#include <pcat/pcat.h>
#include <pcat_settings.h>
#include <service.h>

#include <iostream>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using lumo::IncomingCall;
using Entry = std::map<std::string, std::string>;

constexpr int32 tray_interest = 79001;

Entry medium(const char *name, const char *size, const char *weight, const char *coating) {
    return {{"name", name}, {"size", size}, {"weight", weight}, {"coating", coating}};
}

// The values of a request, which are released with this. Like all formats, a request's lists the
// parameters from the last to the first.
class Request {
public:
    // A nonzero result of the scan becomes an exception that offer() answers with
    // TESSORA_RESULT_BAD_PARAM. The destinations follow the order of the format, and a nullptr
    // stands where a value is not wanted.
    template <class... Destinations>
    Request(const IncomingCall &call, const char *format, Destinations... destinations) {
        if (vexa_client_vexa_sscanf_with_alloc_tail(&allocations_, 0, 0, nullptr,
                                                    call.request().data(), format, destinations...))
            throw std::invalid_argument("malformed request");
    }
    Request(const Request &) = delete;
    Request &operator=(const Request &) = delete;
    // Strings and arrays from the request die here, so an answer keeps its Request in a named
    // variable until it has replied.
    ~Request() { vexa_client_vexa_sscanf_free_allocs(allocations_); }

private:
    VexaAllocations *allocations_ = nullptr;
};

// Each operation name leads to a member function that reads its request, works on the two maps and
// replies. The maps are shared by all calls, and mutex_ guards them both.
class Catalog {
public:
    explicit Catalog(const std::string &socket_path) : service_(socket_path, PCAT_PASS_PHRASE) {
        offer("PCAT_getAllRows", &Catalog::get_all_rows);
        offer("PCAT_cloneRow", &Catalog::clone_row);
        offer("PCAT_getPCValue", &Catalog::get_value);
        offer("PCAT_putPCValue", &Catalog::put_value);
        offer("PCAT_assignTrayInTable", &Catalog::assign_tray);
        offer("PCAT_getTrayInfoEx", &Catalog::get_tray);
    }

private:
    // The lock is held until the answer has replied, because replies point straight into the
    // strings of entries_. The answers may use at() without checks of their own: its
    // std::out_of_range becomes TESSORA_RESULT_ITEM_NOT_FOUND here.
    void offer(const char *operation, void (Catalog::*answer)(const IncomingCall &)) {
        service_.handle(operation, [this, answer](const IncomingCall &call) {
            const std::scoped_lock lock(mutex_);
            try {
                (this->*answer)(call);
            } catch (const std::out_of_range &) {
                call.reply_with("%n", TESSORA_RESULT_ITEM_NOT_FOUND);
            } catch (const std::invalid_argument &) {
                call.reply_with("%n", TESSORA_RESULT_BAD_PARAM);
            }
        });
    }

    // Throws for an unknown id as well as for an unknown column, and so never adds either. A NULL
    // column is replaced first, since no std::string can be made from a null pointer.
    std::string &value(int32 id, const char *column) {
        return entries_.at(id).at(column ? column : "");
    }

    void get_all_rows(const IncomingCall &call) {
        int32 width = 0;
        char **columns = nullptr;
        // The width comes first because it is also the length of the columns array that follows.
        const Request request(call, "%8n%0n@08s%08s", &width, &columns, 1, &width, nullptr);

        std::vector<int32> ids;
        std::vector<char *> names;
        // A list does not move its elements as it grows, so the cell pointers kept in rows stay
        // good.
        std::list<std::vector<char *>> cells;
        std::vector<PC_DisplayRow> rows;
        for (const auto &[id, entry] : entries_) {
            ids.push_back(id);
            names.push_back(value(id, "name").data());
            auto &row = cells.emplace_back();
            // One unknown column throws, and the whole call fails instead of leaving a gap. For
            // entry 101, the columns size and weight give "A4" and "80 g/m2".
            for (int32 i = 0; i < width; ++i)
                row.push_back(value(id, columns[i]).data());
            // Only now is row.data() final, as each push_back above may move the cells.
            rows.push_back({row.data(), width});
        }
        const auto count = static_cast<int32>(ids.size());
        // After the result the outputs go from the last to the first: count, rows, names, ids.
        // Each array is followed by its own length.
        call.reply_with("%n%n%0n@{%0n@0s%0n@n", TESSORA_RESULT_OK, count, rows.data(), 1, count,
                        pcat::g_PC_DisplayRow_fmt, pcat::g_PC_DisplayRow_offsets, names.data(), 1,
                        count, ids.data(), 1, count);
    }

    void clone_row(const IncomingCall &call) {
        int32 id = 0;
        const Request request(call, "%8n", &id);
        // The map is sorted, so this is one above the highest id: 113 for the first copy. Nothing
        // erases entries, so there always is a last one.
        const int32 new_id = entries_.rbegin()->first + 1;
        // An unknown id throws before anything is inserted.
        entries_.emplace(new_id, entries_.at(id));
        call.reply_with("%n%n", TESSORA_RESULT_OK, new_id);
    }

    void get_value(const IncomingCall &call) {
        int32 id = 0;
        char *column = nullptr;
        const Request request(call, "%08s%8n%08s", &column, &id, nullptr);
        call.reply_with("%n%0s", TESSORA_RESULT_OK, value(id, column).c_str());
    }

    void put_value(const IncomingCall &call) {
        int32 id = 0;
        char *column = nullptr;
        char *text = nullptr;
        const Request request(call, "%08s%08s%8n%08s", &text, &column, &id, nullptr);
        // A NULL text is stored as an empty one. Only existing columns can be written.
        value(id, column) = text ? text : "";
        call.reply_with("%n", TESSORA_RESULT_OK);
    }

    void assign_tray(const IncomingCall &call) {
        int32 id = 0;
        int32 tray = 0;
        const Request request(call, "%8n%8n", &id, &tray);
        // The id is merely stored below, so nothing else would notice an unknown one until
        // get_tray() failed on it.
        if (!entries_.contains(id))
            return call.reply_with("%n", TESSORA_RESULT_ITEM_NOT_FOUND);
        // Throws for an unknown tray, so no trays are added, and a failed call publishes no event.
        trays_.at(tray) = id;
        call.reply_with("%n", TESSORA_RESULT_OK);
        // The event carries just the tray's number; what the tray holds has to be asked for.
        service_.publish(tray_interest, TESSORA_PCAT_EVENT_TYPE_TRAYINFOEX, tray);
    }

    // Here number0 is the tray's number, number1 the id of its medium and text1 the medium's name.
    void get_tray(const IncomingCall &call) {
        PC_TrayInfoEx tray{};
        // Decoded straight into the struct, so the reply repeats the number that was asked for.
        const Request request(call, "%8n%08s", &tray.number0, nullptr);
        tray.number1 = trays_.at(tray.number0);
        tray.text1 = value(tray.number1, "name").data();
        // A row with one cell, which borrows the name from tray. Both must live until the reply is
        // made.
        const PC_DisplayRow row{&tray.text1, 1};
        call.reply_with("%n%0*{%0*{", TESSORA_RESULT_OK, &row, pcat::g_PC_DisplayRow_fmt,
                        pcat::g_PC_DisplayRow_offsets, &tray, pcat::g_PC_TrayInfoEx_fmt,
                        pcat::g_PC_TrayInfoEx_offsets);
    }

    std::mutex mutex_;
    std::map<int32, Entry> entries_{
        {101, medium("Office White", "A4", "80 g/m2", "none")},
        {102, medium("Office Recycled", "A4", "75 g/m2", "none")},
        {103, medium("Letterhead Laid", "Letter", "100 g/m2", "none")},
        {104, medium("Silk Text", "SRA3", "130 g/m2", "silk")},
        {105, medium("Gloss Text", "SRA3", "150 g/m2", "gloss")},
        {106, medium("Gloss Cover", "SRA3", "300 g/m2", "gloss")},
        {107, medium("Matte Cover", "12x18", "270 g/m2", "matte")},
        {108, medium("Poster Satin", "A3", "200 g/m2", "satin")},
        {109, medium("Index Card", "A5", "190 g/m2", "none")},
        {110, medium("Window Envelope", "DL", "90 g/m2", "none")},
        {111, medium("Shipping Label", "A4", "160 g/m2", "matte")},
        {112, medium("Clear Film", "Letter", "140 g/m2", "none")},
    };
    // Tray number to medium id. The ids must exist in entries_, and only these three trays can be
    // assigned.
    std::map<int32, int32> trays_{{1, 101}, {2, 101}, {3, 106}};
    lumo::Service service_; // last, so that its threads end first
};

int serve_while_running(char *program, std::string socket_path) {
    // Built before the program starts, which may connect at once, and destroyed only after it has
    // ended.
    const Catalog catalog(socket_path);
    char *arguments[] = {program, socket_path.data(), nullptr};
    pid_t child = 0;
    // posix_spawn returns its error number and does not report through errno.
    if (const int error = posix_spawn(&child, program, nullptr, nullptr, arguments, environ))
        throw std::system_error(error, std::generic_category(), program);
    int status = 0;
    // An exit status of 3 is passed on as 3, while a program ended by a signal counts as
    // EXIT_FAILURE.
    return waitpid(child, &status, 0) == child && WIFEXITED(status) ? WEXITSTATUS(status)
                                                                    : EXIT_FAILURE;
}

} // namespace

int main(int argc, char **argv) {
    // A writable array, because mkdtemp puts the real name in place of the X's.
    char directory[] = "/tmp/pcat-demo-XXXXXX";
    if (argc != 2 || !mkdtemp(directory)) {
        std::cerr << (argc != 2 ? "usage: sample_service PROGRAM\n" : "cannot make a directory\n");
        return EXIT_FAILURE;
    }
    int status = EXIT_FAILURE;
    try {
        status = serve_while_running(argv[1], std::string(directory) + "/socket");
    } catch (const std::exception &error) {
        std::cerr << error.what() << '\n';
    }
    // Removes only an empty directory, so it has to wait until the catalog and its service are
    // gone, also after an exception.
    rmdir(directory);
    return status;
}
