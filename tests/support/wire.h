// Messages spelled out byte by byte. They owe nothing to the codec or to the library's
// descriptors, so a mistake there cannot cancel itself out.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace pcat::test {

using Texts = std::vector<const char *>;
using Numbers = std::vector<int32_t>;

class Wire {
public:
    Wire &i32(int32_t value) {
        for (int shift = 0; shift < 32; shift += 8)
            byte(static_cast<uint8_t>(value >> shift));
        return *this;
    }

    Wire &byte(uint8_t value) {
        values_ += static_cast<char>(value);
        return *this;
    }

    Wire &bytes(std::string_view counted) {
        count(counted.size());
        values_ += counted;
        return *this;
    }

    Wire &text(const char *text) { return text ? bytes(text) : i32(-1); }

    Wire &texts(const Texts &all) {
        count(all.size());
        for (const char *each : all)
            text(each);
        return *this;
    }

    Wire &numbers(const Numbers &all) {
        count(all.size());
        for (const int32_t each : all)
            i32(each);
        return *this;
    }

    Wire &row(const Texts &values) { return count(values.size()).texts(values); }

    Wire &rows(const std::vector<Texts> &all) {
        count(all.size());
        for (const Texts &each : all)
            row(each);
        return *this;
    }

    // What comes before a record that is reached through a pointer.
    Wire &present() { return byte(1); }
    Wire &absent() { return byte(0); }

    Wire &add(const Wire &other) {
        values_ += other.values_;
        return *this;
    }

    [[nodiscard]] const std::string &values() const { return values_; }

    [[nodiscard]] std::string message() const {
        return Wire().count(values_.size() + 4).values_ + values_;
    }

private:
    Wire &count(size_t size) { return i32(static_cast<int32_t>(size)); }

    std::string values_;
};

} // namespace pcat::test
