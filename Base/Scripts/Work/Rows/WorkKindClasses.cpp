/*
 * Compares the class names that work rows and level kinds declare with the component types at the
 * root of their templates, and returns each mismatch as a fault instead of throwing. Both checks
 * ask a reader for a template's root types, let TemplateControllerOf pick the first type a test
 * accepts, and compare that with the declared name. RootComponentsOf and RootComponentsOfFile are
 * such a reader over JSON files. A nullopt root means the template could not be read and is passed
 * over, while an empty list is a template to be judged.
 */
#include "Base/Scripts/Work/Rows/WorkKindClasses.h"
#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include "Base/Scripts/Work/Rows/WorkPatternTemplate.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Platform/Resources/Resources.h"

namespace MyProject {

std::optional<std::string> TemplateControllerOf(const std::vector<std::string>& rootComponents, const WorkControllerTest& isController) {
    auto it = std::find_if(rootComponents.begin(), rootComponents.end(), isController);
    if (it == rootComponents.end()) return std::nullopt;
    return *it;
}

// Faults come in the order of the kinds first, then of the rows whose template has a parameter in
// its path.
std::vector<WorkKindClassFault> CheckClassesAgainstTemplates(const WorkRows& rows, const TemplateRootReader& readRoot, const WorkControllerTest& isController) {
    std::vector<WorkKindClassFault> faults;
    std::map<std::string, std::optional<std::vector<std::string>>, std::less<>> roots;
    const auto rootOf = [&](const std::string& path) -> const std::optional<std::vector<std::string>>& {
        // A nullopt answer is kept as well, so readRoot runs once per path however many rows share
        // a template. References into a std::map stay valid as it grows.
        auto it = roots.find(path);
        if (it == roots.end()) it = roots.emplace(path, readRoot(path)).first;
        return it->second;
    };
    const auto check = [&](const WorkKind& kind, const std::string& path, const std::string& rowId, bool played) {
        const auto& root = rootOf(path);
        if (!root) return;
        std::optional<std::string> expected = TemplateControllerOf(*root, isController);
        // Only a kind without rows may fall back on its first component: with root [A, B] and no
        // controller, A is expected. With a row the same root leaves expected empty, which equals
        // no class name and so becomes a fault.
        if (!expected && !played && !root->empty()) expected = root->front();
        if (expected == kind.className) return;
        faults.push_back({kind.name, kind.source + " kind " + kind.name + (rowId.empty() ? "" : " row " + rowId) + ": its class is " + kind.className +
                                         ", but " + (expected ? "the controller of " + path + " is " + *expected : path + " has no work controller at its root")});
    };
    std::set<const WorkKind*> hasRows;
    for (const WorkRow& row : rows.Rows()) hasRows.insert(&row.Kind());
    for (const WorkKind& kind : rows.Kinds()) {
        // A template with a { has no path until a row fills it in, so those kinds are left to the
        // loop over the rows.
        if (kind.className.empty()) faults.push_back({kind.name, kind.source + " kind " + kind.name + ": names no class"});
        else if (kind.templatePath.find('{') == std::string::npos) check(kind, kind.templatePath, "", hasRows.contains(&kind));
    }
    for (const WorkRow& row : rows.Rows())
        if (!row.Kind().className.empty() && row.Kind().templatePath.find('{') != std::string::npos)
            check(row.Kind(), WorkPatternTemplate::PathOf(row), row.Id(), true);
    return faults;
}

std::vector<WorkKindClassFault> CheckCellsAgainstTemplates(const WorkRows& levels, const TemplateRootReader& readRoot, const WorkControllerTest& isCell) {
    std::vector<WorkKindClassFault> faults;
    for (const WorkKind& kind : levels.Kinds()) {
        const WorkRows::LevelKind* level = levels.FindLevelKind(kind.name);
        if (!level) continue;
        const std::optional<std::vector<std::string>> root = readRoot(level->cellTemplatePath);
        if (!root) continue;
        const std::optional<std::string> found = TemplateControllerOf(*root, isCell);
        // An empty found never equals the declared class, so a root without a cell is reported
        // too.
        if (found == level->cellClass) continue;
        faults.push_back({kind.name, kind.source + " kind " + kind.name + ": its cell class is " + level->cellClass + ", but " +
                                         (found ? "the cell of " + level->cellTemplatePath + " is " + *found : level->cellTemplatePath + " has no result cell at its root")});
    }
    return faults;
}

std::optional<std::vector<std::string>> RootComponentsOf(const std::string& templatePath) {
    return RootComponentsOfFile(Platform::Resources::Root() + "/" + templatePath + ".template.json");
}

std::optional<std::vector<std::string>> RootComponentsOfFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // With exceptions off, broken JSON gives a discarded value, which is not an object and so ends
    // as nullopt below.
    const nlohmann::json doc = nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}), nullptr, false, /*ignore_comments=*/true);
    if (!doc.is_object()) return std::nullopt;
    std::vector<std::string> types;
    // A component that is no object still adds an empty name, which keeps the types in step with
    // their positions.
    if (auto components = doc.find("components"); components != doc.end() && components->is_array())
        for (const nlohmann::json& component : *components)
            types.push_back(component.is_object() ? component.value("type", std::string()) : std::string());
    return types;
}

}  // namespace MyProject
