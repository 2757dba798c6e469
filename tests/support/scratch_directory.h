#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace pcat::test {

// A private directory that goes away with all that it holds.
class ScratchDirectory {
public:
    // Not under $TMPDIR, whose path may be too long for a socket.
    ScratchDirectory() {
        if (!mkdtemp(path_.data()))
            throw std::system_error(errno, std::generic_category(), path_);
    }
    ScratchDirectory(const ScratchDirectory &) = delete;
    ScratchDirectory &operator=(const ScratchDirectory &) = delete;
    ~ScratchDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    std::string operator/(const std::string &name) const { return path_ + "/" + name; }

private:
    std::string path_ = "/tmp/pcat-XXXXXX";
};

} // namespace pcat::test
