// The byte order and the size limit of everything on the wire.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace lumo {

inline constexpr size_t max_message_size = size_t{256} << 20;

// A message starts with its own size, these four bytes included.
inline constexpr size_t message_prefix_size = 4;

template <class Integer>
void store_little_endian(char *bytes, Integer value) {
    const auto bits = static_cast<std::make_unsigned_t<Integer>>(value);
#pragma GCC unroll 8
    for (size_t i = 0; i < sizeof bits; ++i)
        bytes[i] = static_cast<char>(bits >> (8 * i));
}

template <class Integer>
Integer load_little_endian(const char *bytes) {
    uint64_t bits = 0;
#pragma GCC unroll 8
    for (size_t i = 0; i < sizeof(Integer); ++i)
        bits |= uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
    return static_cast<Integer>(bits);
}

// Whether `size` bytes that arrived are one message, so that a decoder may trust their prefix.
inline bool is_whole_message(const char *bytes, size_t size) {
    return size >= message_prefix_size && size <= max_message_size &&
           load_little_endian<uint32_t>(bytes) == size;
}

} // namespace lumo
