#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Which of our folders may include which: read from the "..." includes of the sources.
namespace Layering {

struct Include {
    std::string file;    // the including file, relative to the source root ("Platform/Core/Node.cpp")
    int line = 0;
    std::string target;  // what it includes, relative to the source root
};

struct Violation {
    std::string file;
    int line = 0;
    std::string target;
    std::string rule;
};

// The quoted includes of one file's text, outside comments. Targets that do not start at one of our
// top folders are read relative to the file's own folder.
std::vector<Include> ParseIncludes(std::string_view file, std::string_view text);
// Every C++ source and header under the given top folders of root.
std::vector<Include> ReadIncludes(const std::filesystem::path& root, const std::vector<std::string>& topFolders);

// The engine layer includes nothing above it; the packages include neither the base nor the app.
std::vector<Violation> CheckLayers(const std::vector<Include>& includes);
// The base's leaf folders include neither the UI nor the global instance.
std::vector<Violation> CheckBaseLeaves(const std::vector<Include>& includes);
// A work family (a folder of Work/Scripts/Pattern/) includes, of the works, only itself and the common
// work layer (Work/Scripts/Common/); the common layer includes no family; the test levels
// (ComprehensionTest/) include of the works only the common layer.
std::vector<Violation> CheckWorkFamilies(const std::vector<Include>& includes);
// Two engine folders that include each other: one violation per include of such a pair.
std::vector<Violation> CheckEngineFolderCycles(const std::vector<Include>& includes);

// "Platform/Core/Node.cpp:12 includes "Base/X.h": <rule>", one per line.
std::string Describe(const std::vector<Violation>& violations);

}  // namespace Layering
