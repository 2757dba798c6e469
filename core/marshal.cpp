#include "core/marshal.h"

#include <algorithm>

namespace pcat {
namespace {

const void *descriptor_argument(CodecArgument argument, const Operation &operation) {
    const RecordType &record = operation.parameters[argument.parameter].kind->element.record;
    if (argument.source == CodecArgument::record_format)
        return record.format;
    return record.offsets;
}

bool is_incomplete(const Element &element, const std::byte *array, int32 count) {
    if (count <= 0)
        return false;
    if (!array)
        return true;
    for (int32 i = 0; element.record.is_complete && i < count; ++i) {
        if (!element.record.is_complete(array + static_cast<size_t>(i) * element.size))
            return true;
    }
    return false;
}

} // namespace

int int_argument(CodecArgument argument, const Call &call) {
    const Parameter &parameter = call.operation.parameters[argument.parameter];
    const Value &value = call.values[argument.parameter];
    if (argument.source == CodecArgument::one)
        return 1;
    if (argument.source == CodecArgument::count)
        return call.count_of(parameter);
    return parameter.kind->width() == sizeof(boolean) ? value.as<boolean>() : value.as<int32>();
}

// A decoder's only int is the literal of a counted array.
int int_argument(CodecArgument /*argument*/, const Decoded & /*decoded*/) {
    return 1;
}

const void *pointer_argument(CodecArgument argument, const Call &call) {
    if (argument.source == CodecArgument::pointer)
        return call.values[argument.parameter].as<const void *>();
    return descriptor_argument(argument, call.operation);
}

const void *pointer_argument(CodecArgument argument, Decoded &decoded) {
    switch (argument.source) {
    case CodecArgument::destination:
        return decoded.values[argument.parameter].address();
    case CodecArgument::result:
        return &decoded.result;
    case CodecArgument::scratch_pointer:
        return &decoded.scratch_pointer;
    case CodecArgument::scratch_count:
        return &decoded.scratch_count;
    default:
        return descriptor_argument(argument, decoded.operation);
    }
}

bool lacks_required_pointer(const Call &call) {
    const Parameters parameters = call.operation.parameters;
    for (size_t i = 0; i < parameters.size(); ++i) {
        const Kind &kind = *parameters[i].kind;
        const bool is_sent_count =
            kind.direction == Direction::in_out && kind.shape == Shape::pointer;
        if (is_sent_count && !call.values[i].as<const int32 *>())
            return true;
        if (kind.shape == Shape::array &&
            is_incomplete(kind.element, call.values[i].as<const std::byte *>(),
                          call.count_of(parameters[i])))
            return true;
    }
    return false;
}

bool has_negative_count(const Call &call) {
    const Parameters parameters = call.operation.parameters;
    return std::any_of(parameters.begin(), parameters.end(), [&](const Parameter &each) {
        return each.kind->is_array() && !parameters[each.count_index].kind->is_output_only() &&
               call.count_of(each) < 0;
    });
}

} // namespace pcat
