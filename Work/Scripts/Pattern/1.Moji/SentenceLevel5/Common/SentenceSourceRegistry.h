#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include "Platform/Diagnostics/Exceptions.h"

// The named sources of a sentence kind, as its rows name them: a map from the name to the source, held
// by value or by pointer.
namespace MyProject::SentenceLevel5::SourceRegistry {

template <class T>
const T& Held(const T& source) { return source; }
template <class T>
const T& Held(const std::shared_ptr<T>& source) { return *source; }
template <class T>
const T& Held(const std::unique_ptr<T>& source) { return *source; }

// InvalidOperationException naming the kind and the name when no source has it.
template <class Map>
const auto& Find(const Map& sources, std::string_view name, std::string_view kind) {
    const auto it = sources.find(std::string(name));
    if (it == sources.end()) throw Platform::InvalidOperationException("no " + std::string(kind) + " source \"" + std::string(name) + "\"");
    return Held(it->second);
}

template <class Map>
std::vector<std::string> Names(const Map& sources) {
    std::vector<std::string> names;
    for (const auto& entry : sources) names.push_back(entry.first);
    return names;
}

}  // namespace MyProject::SentenceLevel5::SourceRegistry
