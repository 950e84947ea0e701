#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace MyProject {

class WorkRow;

// What a mission's pattern id plays: a work row (run by its kind's template) or, for a work that is
// still a template of its own, the pattern table's template.
struct WorkPatternTemplate {
    std::string templatePath;
    const WorkRow* row = nullptr;

    // nullopt when neither the rows nor the pattern table know the id.
    static std::optional<WorkPatternTemplate> Find(std::string_view patternId);
    // The template that plays a row: its kind's, each "{name}" in it the row's value of that parameter,
    // so a kind whose screens differ too much for one template has one per value.
    static std::string PathOf(const WorkRow& row);
};

}  // namespace MyProject
