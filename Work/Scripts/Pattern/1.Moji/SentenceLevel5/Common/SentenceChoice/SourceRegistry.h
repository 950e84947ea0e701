#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "Platform/Diagnostics/Exceptions.h"

// The named sources of a sentence screen kind, as rows name them.
namespace MyProject::SentenceChoice {

// KeyNotFoundException naming the kind of source and the name when none has it.
template <class Source>
const Source& FindSource(const std::map<std::string, std::shared_ptr<const Source>>& sources, const std::string& name, const char* kindName) {
    auto it = sources.find(name);
    if (it == sources.end()) throw Platform::KeyNotFoundException(std::string("no ") + kindName + " source \"" + name + "\"");
    return *it->second;
}

template <class Source>
std::vector<std::string> SourceNames(const std::map<std::string, std::shared_ptr<const Source>>& sources) {
    std::vector<std::string> names;
    for (const auto& entry : sources) names.push_back(entry.first);
    return names;
}

}  // namespace MyProject::SentenceChoice
