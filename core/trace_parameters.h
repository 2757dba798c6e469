// The parameter block of a trace record.
#pragma once

#include "core/parameter.h"

namespace pcat {

enum class Moment { enter, exit, exit_without_outputs };

// Each parameter's declaration and value lines, then the closing line.
void print_parameters(std::FILE *out, const Prototype &traced, std::span<const Value> values,
                      Moment moment);

} // namespace pcat
