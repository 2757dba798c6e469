// A list of heap blocks that are released together, or handed over together.
#pragma once

#include "ballast.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <utility>

// One link of the list. `capacity` block pointers follow it.
struct VexaAllocations {
    VexaAllocations *next;
    size_t size;
    size_t capacity;

    void **blocks() { return reinterpret_cast<void **>(this + 1); }
};

namespace lumo {

class Allocations {
public:
    explicit Allocations(VexaAllocations *list = nullptr) : list_(list) {}
    Allocations(const Allocations &) = delete;
    Allocations &operator=(const Allocations &) = delete;

    ~Allocations() {
        for (VexaAllocations *link = list_; link; link = link->next)
            std::for_each_n(link->blocks(), link->size, [](void *block) { std::free(block); });
        free_links();
    }

    // A new block on the list, or NULL.
    char *allocate(size_t size) {
        if ((!list_ || list_->size == list_->capacity) && !add_link())
            return nullptr;
        void *block = std::malloc(size);
        if (block)
            list_->blocks()[list_->size++] = block;
        return static_cast<char *>(block);
    }

    // Forgets the blocks: each now has an owner of its own.
    void disown() {
        if (list_ && list_->capacity == largest_link)
            return leave_ballast();
        Ballast::drop_if_expired();
        free_links();
    }

    // Moves the blocks to the front of another list.
    void move_to(VexaAllocations *&other) {
        VexaAllocations **end = &list_;
        while (*end)
            end = &(*end)->next;
        *end = other;
        other = std::exchange(list_, nullptr);
    }

private:
    static constexpr size_t largest_link = 4096;

    void free_links() {
        while (list_)
            std::free(std::exchange(list_, list_->next));
    }

    // The links lie scattered among the blocks. The newest and every 64th before it will do.
    void leave_ballast() {
        Ballast ballast;
        for (size_t i = 0; list_; ++i) {
            VexaAllocations *link = std::exchange(list_, list_->next);
            if (i % 64 == 0)
                ballast.add(link);
            else
                std::free(link);
        }
        ballast.keep();
    }

    bool add_link() {
        const size_t capacity = list_ ? std::min(2 * list_->capacity, largest_link) : 8;
        void *link = std::malloc(sizeof(VexaAllocations) + capacity * sizeof(void *));
        if (link)
            list_ = new (link) VexaAllocations{list_, 0, capacity};
        return link != nullptr;
    }

    VexaAllocations *list_;
};

} // namespace lumo
