#pragma once
// Internal to the serialisation code: a parsed template or scene with nested templates expanded.
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include <glm/ext/quaternion_float.hpp>
#include <glm/vec3.hpp>
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/ValueJson.h"

namespace Platform {
struct TypeInfo;
}

namespace Platform::detail {

using SourceFile = std::shared_ptr<const std::string>;

struct FieldDesc {
    std::string name;
    Json value;
    // References in the value are relative to the root of the file that wrote it: this many levels up.
    int baseUp = 0;
    SourceFile file;
    std::string jsonPath;  // empty for a description of a live tree
};

struct ComponentDesc {
    const TypeInfo* type = nullptr;
    bool enabled = true;
    std::vector<FieldDesc> fields;
    SourceFile file;
    std::string jsonPath;
};

struct NodeDesc {
    std::string name = "Node";
    bool active = true;
    int layer = 0;
    std::string tag = "Untagged";
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    std::vector<ComponentDesc> components;
    std::vector<NodeDesc> children;
    SourceFile file;
    std::string jsonPath;
    int index = -1;  // pre-order position, set by TemplateData::Index
};

struct TemplateData {
    bool scene = false;
    std::string source;
    std::vector<NodeDesc> roots;
    // Pre-order view of every node; parentOf is -1 for roots.
    std::vector<const NodeDesc*> order;
    std::vector<int> parentOf;
    // Targets outside a copied subtree, referred to as {"$external": i}.
    std::vector<Ref<Object>> externals;
    bool allowExternal = false;

    void Index();
    // The node at a reference path under base (-1: the scene level, whose children are the roots); -1 when absent.
    int FindPath(int base, std::string_view path) const;
    const std::vector<NodeDesc>& ChildrenOf(int index) const { return index < 0 ? roots : order[index]->children; }
    std::string NodePath(int index) const;
};

// A child of nodes by reference path segment: "Name", or "Name[k]" for the k-th child of that name.
const NodeDesc* FindChild(const std::vector<NodeDesc>& nodes, std::string_view segment);
// The same over a subtree, for overrides; nullptr when absent.
NodeDesc* FindDescPath(NodeDesc& root, std::string_view path, int* depth);

// "<file>: <json path> (node 'a/b'): message".
std::string FormatError(const std::string& file, const std::string& jsonPath, const std::string& nodePath, const std::string& message);

}  // namespace Platform::detail
