// Fuzzes the bindings file reader (assets/input/bindings.json and the player's copy) the way
// BindingsFile::load reads a file: over the built-in defaults.
//
// Besides crashes, sanitizer reports, leaks and hangs, these are findings (the target aborts):
// an exception other than LoadError, a refusal that does not name the file, and a refused
// file that changed the bindings it was read over.
#include <cstdint>
#include <string>

#include "fuzz/support/FuzzCheck.h"
#include "platform/core/LoadError.h"
#include "platform/input/Bindings.h"
#include "platform/input/BindingsFile.h"

namespace {

constexpr const char* kTarget = "input_bindings";
constexpr const char* kFile = "bindings.json";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ragbox;
    const std::string text(reinterpret_cast<const char*>(data), size);
    static const Bindings defaults = Bindings::defaults();
    Bindings bindings = defaults;
    try {
        BindingsFile::readText(text, kFile, bindings);
    } catch (const LoadError& error) {
        fuzz::FuzzCheck::expectNamesFile(kTarget, error.what(), kFile);
        if (!(bindings == defaults))
            fuzz::FuzzCheck::finding(kTarget, "a refusal changed the bindings");
        return 0;
    }
    // A file read over its own result changes nothing more: every entry replaces, none adds up.
    Bindings again = bindings;
    BindingsFile::readText(text, kFile, again);
    if (!(again == bindings)) fuzz::FuzzCheck::finding(kTarget, "reading a file twice differs");
    return 0;
}
