#include "core/outputs.h"

namespace pcat {
namespace {

void release_element(const Element &element, const void *address) {
    switch (element.category) {
    case Element::Category::plain:
        return;
    case Element::Category::string:
        return tessora_core_free(read_at<char *>(address));
    case Element::Category::record:
        if (element.record.release_contents)
            element.record.release_contents(const_cast<void *>(address));
        return;
    case Element::Category::record_pointer:
        void *record = read_at<void *>(address);
        if (record && element.record.release_contents)
            element.record.release_contents(record);
        return tessora_core_free(record);
    }
}

} // namespace

void release_output(const Kind &kind, const void *value, int32 count) {
    if (!kind.is_array())
        return release_element(kind.element, value);
    auto *array = read_at<std::byte *>(value);
    if (array && kind.element.category != Element::Category::plain) {
        for (int32 n = 0; n < count; ++n)
            release_element(kind.element, array + static_cast<size_t>(n) * kind.element.size);
    }
    tessora_core_free(array);
}

OutputsAsPassed::OutputsAsPassed(const Call &call) : call_(call) {
    for (size_t i = 0; i < call_.operation.parameters.size(); ++i) {
        if (const void *stored = output(i))
            std::memcpy(saved_[i].address(), stored, width(i));
    }
}

void OutputsAsPassed::restore() const {
    const Parameters parameters = call_.operation.parameters;
    // All releases come first, while the counts are still those that came with the arrays.
    for (size_t i = 0; i < parameters.size(); ++i) {
        const Kind &kind = *parameters[i].kind;
        const void *stored = output(i);
        if (stored && kind.direction == Direction::out_malloc &&
            std::memcmp(stored, saved_[i].address(), width(i)) != 0)
            release_output(kind, stored, kind.is_array() ? call_.count_of(parameters[i]) : 0);
    }
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (void *stored = output(i))
            std::memcpy(stored, saved_[i].address(), width(i));
    }
}

void *OutputsAsPassed::output(size_t i) const {
    return width(i) > 0 ? call_.values[i].as<void *>() : nullptr;
}

} // namespace pcat
