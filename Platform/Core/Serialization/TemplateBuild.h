#pragma once
// Internal to the serialisation code: builds parsed templates into live trees and writes live trees.
#include <functional>
#include <string>
#include <vector>
#include "Platform/Core/Serialization/TemplateData.h"

namespace Platform {
class Node;
class TemplateLibrary;
}

namespace Platform::detail {

// Sets every field on throwaway components, so a template that parses also builds.
void Validate(const TemplateData& data);

// Builds every root inactive, sets fields and references, calls place (which may move the roots),
// then activates the roots, which wakes the trees in order. Nothing is left behind on failure.
// worldPositionStays: the roots' file transforms are world transforms under parent.
std::vector<Node*> Build(const TemplateData& data, Node* parent, bool worldPositionStays,
                         const std::function<void(const std::vector<Node*>&)>& place = {});

// Describes a live subtree (fields that differ from a fresh instance's). With externals, references
// outside the subtree become {"$external": i} entries of that list; without, they are null.
std::unique_ptr<TemplateData> DescribeTree(Node* root, bool keepExternals);
// A description as template JSON.
Json ToJson(const TemplateData& data);

// Parses a JSON document (a node, or for scenes {"roots": [...]}) into data.
std::unique_ptr<TemplateData> ParseJson(const Json& doc, std::string sourceName, bool scene, TemplateLibrary* library);

}  // namespace Platform::detail
