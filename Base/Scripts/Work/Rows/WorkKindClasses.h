#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace MyProject {

class WorkRows;

// The component types at the root of a template, in order; nullopt when there is no such template.
using TemplateRootReader = std::function<std::optional<std::vector<std::string>>(const std::string& templatePath)>;
// Whether a component type is a work controller, what the host hands a row to.
using WorkControllerTest = std::function<bool(const std::string& type)>;

// The class a template runs: its first root component that is a work controller, as the host finds it;
// nullopt when the root holds none.
std::optional<std::string> TemplateControllerOf(const std::vector<std::string>& rootComponents, const WorkControllerTest& isController);

// A kind whose class does not hold, and why (naming the file, the kind and the row).
struct WorkKindClassFault {
    std::string kind;
    std::string what;
    bool operator==(const WorkKindClassFault&) const = default;
};

// Every kind names its class, and it is the controller of each template it plays: the kind's own, or
// each row's where the template names parameters. A kind without rows is a core other works drive: its
// class is its template's controller, or its first root component where it has none. A template that
// is not there is left to the rows' template check. It reads templates, so the content tests run it over
// the shipped rows, not the rows' load.
std::vector<WorkKindClassFault> CheckClassesAgainstTemplates(const WorkRows& rows, const TemplateRootReader& readRoot, const WorkControllerTest& isController);

// Every level kind's result cell: its "cellClass" is the first root component of its cell template that
// isCell takes. A template that is not there is left to the levels' template check.
std::vector<WorkKindClassFault> CheckCellsAgainstTemplates(const WorkRows& levels, const TemplateRootReader& readRoot, const WorkControllerTest& isCell);

// The root component types of a template file under the resource root (a TemplateRootReader);
// nullopt when the file is not there or not JSON.
std::optional<std::vector<std::string>> RootComponentsOf(const std::string& templatePath);
// The same of a template file by its own path.
std::optional<std::vector<std::string>> RootComponentsOfFile(const std::string& file);

}  // namespace MyProject
