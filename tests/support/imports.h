// The test executable defines these imports itself, so the dynamic linker gives the library ours.
// Each passes its calls on to the real function unless a test has replaced it.
#pragma once

#include <corefoundation.h>
#include <lumocore.h>

#include <atomic>
#include <cstdarg>
#include <functional>
#include <string_view>

#include <dlfcn.h>

namespace pcat::test {

template <class Function>
class Import;

template <class Result, class... Parameters>
class Import<Result(Parameters...)> {
    using Function = std::function<Result(Parameters...)>;

public:
    // In force for as long as it lives.
    class [[nodiscard]] Replacement {
    public:
        Replacement(Import &import, Function function)
            : import_(import), function_(std::move(function)) {
            import_.replacement_ = &function_;
        }
        Replacement(const Replacement &) = delete;
        Replacement &operator=(const Replacement &) = delete;
        ~Replacement() { import_.replacement_ = nullptr; }

    private:
        Import &import_;
        Function function_;
    };

    constexpr explicit Import(const char *name, Result (*usual)(Parameters...) = nullptr)
        : name_(name), usual_(usual) {}

    Replacement replace(Function function) { return {*this, std::move(function)}; }

    Result real(Parameters... arguments) const {
        return reinterpret_cast<Result (*)(Parameters...)>(dlsym(RTLD_NEXT, name_))(arguments...);
    }

    Result operator()(Parameters... arguments) const {
        if (const Function *replacement = replacement_)
            return (*replacement)(arguments...);
        return usual_ ? usual_(arguments...) : real(arguments...);
    }

private:
    const char *name_;
    Result (*usual_)(Parameters...);
    std::atomic<const Function *> replacement_ = nullptr;
};

namespace imports {

extern Import<decltype(vexa_nb_spawn2)> spawn;
extern Import<decltype(vexa_client_fingerprint_lookup)> fingerprint_lookup;
extern Import<decltype(tessora_core_time)> time;
extern Import<decltype(con_add_callback)> add_callback;
extern Import<decltype(CFBundleGetMainBundle)> main_bundle;
extern Import<unsigned(unsigned)> sleep;

// As a rule this opens the test provider in place of the real one.
extern Import<void *(const char *, int)> dlopen;

// Every entry point of the test provider ends up here. As a rule it offers nothing.
extern Import<TessoraResult(std::string_view entry_point, TessoraServerHandle *, va_list &)>
    provider;

} // namespace imports
} // namespace pcat::test
