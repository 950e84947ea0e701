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
};

}  // namespace MyProject
