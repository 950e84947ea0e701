#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "Platform/Core/Exceptions.h"

// Templates (prefabs) and scene files: JSON node trees with components and their serialised fields.
//
// A template file (<path>.template.json) is one node:
//   { "name": "Button",            default: the file name; children default to "Node"
//     "active": true, "layer": 0, "tag": "Untagged",
//     "position": [x, y, z],        local; [x, y] allowed. A node with a RectTransform is placed by
//                                   its m_anchoredPosition, so there only z may be given
//     "rotation": [ex, ey, ez],     local Euler degrees
//     "scale": [x, y, z],
//     "components": [ { "type": "RectTransform", "m_sizeDelta": [200, 100] },
//                     { "type": "ButtonEvent", "enabled": false,
//                       "m_target": { "node": "Label", "component": "Text" } } ],
//     "children": [ ...nodes... ] }
// Component entries hold the registered type name, an optional "enabled" flag and serialised fields by
// their C++ member name; fields left out keep the component's C++ defaults.
//
// Field values: bool, integer, number; strings; vectors as arrays; quaternions as Euler degrees
// [x, y, z] (or [w, x, y, z] as they are, which copies use to stay exact); colours as [r, g, b, a]
// or "#RRGGBB[AA]"; enums by value name when the enum registers names (integers for values without
// one), else as integers; records as objects; lists as arrays; assets as a resource path string
// (or null), loaded through the asset resolver; references as null or
//   { "node": "Panel/Label" }                          a node, by path from the file's root ("" = root)
//   { "node": "Label", "component": "Text", "index": 1 }   the second Text on that node; without
//                                                          "component" the first that fits the field
// A path segment "Name[k]" picks the k-th child called Name. In scene files paths start at a root's name.
//
// A child may be an instance of another template:
//   { "template": "Prefabs/Button", "name": "Start", "position": [0, -200, 0], "active": false,
//     "overrides": [ { "path": "Label", "component": "Text", "fields": { "m_text": "Start" } },
//                    { "path": "Icon", "active": false } ],
//     "components": [...], "children": [...] }      appended to the instance's root
// Override paths are relative to the nested template's root; references in override fields are
// relative to the root of the file that writes them.
//
// A scene file (<path>.scene.json) is { "roots": [ ...nodes... ] }. Comments (// and /* */) are allowed.
// Writing leaves out what equals the defaults, so write, read, build and write again gives the same text.

namespace Platform {

class Node;
class TemplateLibrary;
namespace detail {
struct TemplateData;
}

inline constexpr std::string_view kTemplateExtension = ".template.json";
inline constexpr std::string_view kSceneExtension = ".scene.json";

// A template or scene file that cannot be read or built; the message names the file and the place.
struct TemplateError : Exception {
    using Exception::Exception;
};

// A parsed and checked template or scene, ready to instantiate any number of times. Checking sets
// every field on throwaway instances of the components (constructed, never attached or woken), so a
// template that parses also builds.
class Template {
public:
    // Nested templates load through library; without one, nesting is an error.
    static std::shared_ptr<const Template> Parse(std::string_view json, std::string sourceName, TemplateLibrary* library = nullptr);
    static std::shared_ptr<const Template> ParseScene(std::string_view json, std::string sourceName, TemplateLibrary* library = nullptr);

    explicit Template(std::unique_ptr<detail::TemplateData> data);
    ~Template();

    const std::string& SourceName() const;
    bool IsScene() const;
    int RootCount() const;
    const detail::TemplateData& Data() const { return *m_data; }

private:
    std::unique_ptr<detail::TemplateData> m_data;
};

// Templates and scenes by resource path (without extension), parsed once and cached.
class TemplateLibrary {
public:
    struct Source {
        std::string name;  // shown in errors, usually the file path
        std::string text;
    };
    // The source of a path, or nothing when there is none.
    using Reader = std::function<std::optional<Source>(const std::string& path, bool scene)>;

    explicit TemplateLibrary(Reader reader);
    // Reads <root>/<path>.template.json and <root>/<path>.scene.json.
    static std::shared_ptr<TemplateLibrary> FromFolder(std::string root);

    std::shared_ptr<const Template> GetTemplate(const std::string& path);
    std::shared_ptr<const Template> GetScene(const std::string& path);
    void Clear();

    // Internal: loads a nested template; on failure returns nullptr and says why.
    std::shared_ptr<const Template> LoadNested(const std::string& path, std::string& whyNot);

private:
    std::shared_ptr<const Template> Load(const std::string& path, bool scene, bool throwWhenMissing);
    Reader m_reader;
    std::map<std::string, std::shared_ptr<const Template>, std::less<>> m_templates, m_scenes;
    std::vector<std::string> m_loading;
};

// Writes a live subtree as template JSON; references to nodes outside it are written as null.
std::string ToTemplateJson(Node* root);

}  // namespace Platform
