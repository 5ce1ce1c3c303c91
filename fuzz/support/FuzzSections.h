#pragma once
// Splits one fuzz input into a main text and named extra files, so that a single byte string
// can stand for a scene together with the templates it uses:
//
//   { "objects": [ {"template": "lamp"} ] }
//   %file lamp
//   { "name": "Lamp", "children": [ ... ] }
//
// A line "%file NAME" starts a section that runs to the next such line. JSON never has a '%'
// at the start of a line outside a string, so real files can be pasted in unchanged.
#include <string>
#include <string_view>
#include <vector>

namespace ragbox::fuzz {

class FuzzSections {
public:
    /// One named extra file.
    struct Section {
        std::string name;
        std::string_view text;
    };

    /// At most this many sections are kept; more add nothing a fuzzer could not reach anyway.
    static constexpr size_t kMaxSections = 8;

    explicit FuzzSections(std::string_view input);

    /// The text before the first section line.
    std::string_view main() const { return main_; }
    /// The sections whose names are plain (letters, digits, '_' and '-', at most 32 long).
    const std::vector<Section>& sections() const { return sections_; }

private:
    static bool plainName(std::string_view name);
    void addSection(std::string_view header, std::string_view text);

    std::string_view main_;
    std::vector<Section> sections_;
};

}  // namespace ragbox::fuzz
