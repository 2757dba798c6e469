#include "sample_call.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace pcat::test {

SampleCall::~SampleCall() {
    for (const auto &argument : arguments_)
        argument->release_output();
}

void SampleCall::pair_counts() {
    for (auto array = arguments_.begin(); array != arguments_.end(); ++array) {
        if (!(*array)->length)
            continue;
        const auto count = std::find_if(array, arguments_.end(), [&](const auto &later) {
            return later->variable && later->reply.values() == wire_of(*(*array)->length).values();
        });
        if (count == arguments_.end())
            throw std::logic_error("a sample array has no count");
        (*array)->count = (*count)->variable;
    }
}

TessoraResult SampleCall::invoke(TessoraServerHandle *handle, TessoraNBTicket *ticket) {
    std::array<Word, 18> all{}; // not on the heap, whose failures some tests count
    for (size_t i = 0; i < arguments_.size(); ++i)
        all.at(i) = arguments_[i]->word();
    all.at(arguments_.size()) = reinterpret_cast<Word>(ticket);
    return invoke_(handle, all.data());
}

std::vector<Word> SampleCall::words() const {
    std::vector<Word> all(arguments_.size());
    std::transform(arguments_.begin(), arguments_.end(), all.begin(),
                   [](const auto &argument) { return argument->word(); });
    return all;
}

std::vector<Word> SampleCall::read_words(va_list &list, std::optional<Word> first) const {
    std::vector<Word> all(arguments_.size());
    if (first)
        all[0] = is_pointer_[0] ? *first : static_cast<int>(*first);
    for (size_t i = first ? 1 : 0; i < all.size(); ++i)
        all[i] = is_pointer_[i] ? reinterpret_cast<Word>(va_arg(list, void *)) : va_arg(list, int);
    return all;
}

void SampleCall::hand_outputs_to(const std::vector<Word> &words) {
    for (size_t i = 0; i < arguments_.size(); ++i)
        arguments_[i]->hand_to(words.at(i));
}

Wire SampleCall::last_to_first(Wire lead, const std::function<Wire(const Argument &)> &part) const {
    for (auto argument = arguments_.rbegin(); argument != arguments_.rend(); ++argument)
        lead.add(part(**argument));
    return lead;
}

Wire SampleCall::request() const {
    return last_to_first({}, &Argument::request);
}

Wire SampleCall::reply(TessoraResult result) const {
    return last_to_first(returns_result_ ? wire_of(result) : Wire(), &Argument::reply);
}

Wire SampleCall::delivered(TessoraResult result) const {
    return last_to_first(returns_result_ ? wire_of(result) : Wire(), &Argument::delivered);
}

bool SampleCall::outputs_untouched() const {
    return std::all_of(arguments_.begin(), arguments_.end(), std::mem_fn(&Argument::is_untouched));
}

bool SampleCall::any_output_unset() const {
    return std::any_of(arguments_.begin(), arguments_.end(), std::mem_fn(&Argument::is_unset));
}

void SampleCall::scramble_inputs() {
    for (const auto &argument : arguments_)
        argument->scramble();
}

const SampleOperation &sample_operation(std::string_view name) {
    for (const SampleOperation &operation : sample_operations()) {
        if (operation.name == name)
            return operation;
    }
    throw std::logic_error("no such sample operation");
}

} // namespace pcat::test
