// Reads template and scene JSON into TemplateData, expanding nested templates.
#include <algorithm>
#include <climits>
#include <initializer_list>
#include <glm/gtc/quaternion.hpp>
#include "Platform/Core/Node.h"
#include "Platform/Core/Serialization/TemplateBuild.h"
#include "Platform/Core/Template.h"
#include "Platform/Core/TypeRegistry.h"

namespace Platform::detail {

namespace {

bool OneOf(std::string_view key, std::initializer_list<std::string_view> keys) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

bool IsNodeProp(std::string_view key) { return OneOf(key, {"name", "active", "layer", "tag", "position", "rotation", "scale"}); }

// Cuts at the first dot, not the last: "ui/Menu.part.json" gives "Menu", and ".json" leaves
// nothing and so gives "Node".
std::string DefaultName(const std::string& source) {
    size_t slash = source.find_last_of("/\\");
    std::string file = slash == std::string::npos ? source : source.substr(slash + 1);
    size_t dot = file.find('.');
    file = dot == std::string::npos ? file : file.substr(0, dot);
    return file.empty() ? "Node" : file;
}

// Reads one file's JSON by recursive descent. The depth passed along is how many levels a node
// lies below the point its file's references start from; it ends up in FieldDesc::baseUp. Problems
// are thrown as TemplateError, which abandons the parse, so m_names is not unwound on failure.
class Parser {
public:
    Parser(SourceFile file, TemplateLibrary* library) : m_file(std::move(file)), m_library(library) {}

    // An object with a "template" key goes to ParseInstance, which does not use defaultName. For
    // the rest, defaultName stands until a "name" key replaces it.
    NodeDesc ParseNode(const Json& j, const std::string& path, int depth, std::string defaultName) {
        if (!j.is_object()) Fail(path, "a node is a JSON object");
        if (j.contains("template")) return ParseInstance(j, path, depth);
        NodeDesc d;
        d.name = std::move(defaultName);
        d.file = m_file;
        d.jsonPath = path;
        // Unknown keys are errors, so a misspelt key cannot pass unnoticed.
        for (auto it = j.begin(); it != j.end(); ++it)
            if (!IsNodeProp(it.key()) && it.key() != "components" && it.key() != "children")
                Fail(path + "/" + EscapePointerKey(it.key()), "unknown key '" + it.key() + "'");
        ReadNodeProps(d, j, path);
        // Pushed once the name is final, so messages about components and children include this
        // node. A bad node property is reported against the parent's path.
        m_names.push_back(d.name);
        if (auto it = j.find("components"); it != j.end()) ParseComponents(*it, path + "/components", depth, d.components);
        if (auto it = j.find("children"); it != j.end()) ParseChildren(*it, path + "/children", depth + 1, d.children);
        // Has to wait until the components are read, since it looks for a RectTransform among
        // them.
        CheckRectPosition(d, path);
        m_names.pop_back();
        return d;
    }

private:
    // A rect places its node's x and y; a "position" there would be silently lost.
    void CheckRectPosition(const NodeDesc& d, const std::string& path) const {
        if (d.position.x == 0.0f && d.position.y == 0.0f) return;
        for (auto& c : d.components)
            if (c.type->name == "RectTransform")
                Fail(path + "/position", "a node with a RectTransform is placed by its m_anchoredPosition; \"position\" may only set z");
    }

    [[noreturn]] void Fail(const std::string& path, const std::string& message) const {
        std::string nodePath;
        for (auto& n : m_names) nodePath += (nodePath.empty() ? "" : "/") + n;
        throw TemplateError(FormatError(*m_file, path, nodePath, message));
    }

    // A missing key leaves the current value alone. That lets one function fill a fresh node,
    // adjust a copied template root and apply an override.
    void ReadNodeProps(NodeDesc& d, const Json& j, const std::string& path) const {
        auto field = [&](const char* key) -> const Json* {
            auto it = j.find(key);
            return it == j.end() ? nullptr : &*it;
        };
        auto at = [&](const char* key) { return path + "/" + key; };
        if (const Json* v = field("name")) {
            if (!v->is_string()) Fail(at("name"), "expected a string");
            d.name = v->get<std::string>();
        }
        if (const Json* v = field("active")) {
            if (!v->is_boolean()) Fail(at("active"), "expected a boolean");
            d.active = v->get<bool>();
        }
        if (const Json* v = field("layer")) {
            // The range is checked on 64 bits before narrowing; otherwise 4294967296 could turn
            // into layer 0.
            if (!v->is_number_integer() || v->get<int64_t>() < 0 || v->get<int64_t>() > 31) Fail(at("layer"), "expected a layer number 0 to 31");
            d.layer = v->get<int>();
        }
        if (const Json* v = field("tag")) {
            if (!v->is_string()) Fail(at("tag"), "expected a string");
            d.tag = v->get<std::string>();
        }
        // Two numbers set z to 0 and do not keep the earlier z, which matters when an override
        // moves a node.
        if (const Json* v = field("position"))
            if (!ReadVec3(*v, d.position, true, 0.0f)) Fail(at("position"), "expected [x, y, z] or [x, y]");
        if (const Json* v = field("rotation")) {
            glm::vec3 euler;
            if (!ReadVec3(*v, euler, false, 0.0f)) Fail(at("rotation"), "expected Euler degrees [x, y, z]");
            d.rotation = EulerToQuat(euler);
        }
        // With two numbers z becomes 1, so [2, 2] does not flatten the node in depth.
        if (const Json* v = field("scale"))
            if (!ReadVec3(*v, d.scale, true, 1.0f)) Fail(at("scale"), "expected [x, y, z] or [x, y]");
    }

    void ParseChildren(const Json& j, const std::string& path, int depth, std::vector<NodeDesc>& out) {
        if (!j.is_array()) Fail(path, "expected an array of nodes");
        for (size_t i = 0; i < j.size(); ++i) out.push_back(ParseNode(j[i], path + "/" + std::to_string(i), depth, "Node"));
    }

    // Resolves component types at once but keeps field values as raw JSON. Field names and value
    // types are not checked here; that happens when the fields are set on an instance.
    void ParseComponents(const Json& j, const std::string& path, int depth, std::vector<ComponentDesc>& out) const {
        if (!j.is_array()) Fail(path, "expected an array of components");
        for (size_t i = 0; i < j.size(); ++i) {
            const Json& c = j[i];
            std::string cp = path + "/" + std::to_string(i);
            if (!c.is_object()) Fail(cp, "a component is a JSON object");
            auto type = c.find("type");
            if (type == c.end()) Fail(cp, "a component needs a \"type\"");
            if (!type->is_string()) Fail(cp + "/type", "expected a type name");
            const TypeInfo* info = TypeRegistry::Find(type->get_ref<const std::string&>());
            // A registered type with no create function cannot be instantiated, so it is reported
            // like an unknown one.
            if (!info || !info->create) Fail(cp + "/type", "unknown component type '" + type->get<std::string>() + "'");
            ComponentDesc d;
            d.type = info;
            d.file = m_file;
            d.jsonPath = cp;
            for (auto it = c.begin(); it != c.end(); ++it) {
                // "type" and "enabled" are taken by the format, so a component field with either
                // name cannot be set through this object.
                if (it.key() == "type") continue;
                if (it.key() == "enabled") {
                    if (!it->is_boolean()) Fail(cp + "/enabled", "expected a boolean");
                    d.enabled = it->get<bool>();
                    continue;
                }
                // A component on a node at depth 2 stores baseUp 2, and climbing two levels from
                // that node reaches the base its references are written against.
                d.fields.push_back(FieldDesc{it.key(), *it, depth, m_file, cp + "/" + EscapePointerKey(it.key())});
            }
            out.push_back(std::move(d));
        }
    }

    // Starts from a copy of the nested template's root and layers this file's changes on it: node
    // properties, overrides, extra components, extra children. Overrides come before the
    // additions, so they can reach only what the nested template holds.
    NodeDesc ParseInstance(const Json& j, const std::string& path, int depth) {
        for (auto it = j.begin(); it != j.end(); ++it)
            if (!IsNodeProp(it.key()) && !OneOf(it.key(), {"template", "overrides", "components", "children"}))
                Fail(path + "/" + EscapePointerKey(it.key()), "unknown key '" + it.key() + "'");
        const Json& tj = j["template"];
        if (!tj.is_string()) Fail(path + "/template", "expected a template path");
        const std::string& name = tj.get_ref<const std::string&>();
        if (!m_library) Fail(path + "/template", "nested template '" + name + "' cannot be loaded: no template library");
        std::shared_ptr<const Template> nested;
        std::string whyNot;
        try {
            // There are two ways to fail. A null result explains itself in whyNot and is reported
            // at this place; a TemplateError from inside the nested file is rethrown with this use
            // appended, so deep nesting yields a chain of locations.
            nested = m_library->LoadNested(name, whyNot);
        } catch (const TemplateError& e) {
            throw TemplateError(std::string(e.what()) + "\n  in template '" + name + "' used at " + *m_file + ": " + path + "/template");
        }
        if (!nested) Fail(path + "/template", whyNot);
        // Copied because the loaded template is shared and const. The copied descriptions keep
        // their own file, jsonPath and baseUp, so errors still point into the nested file and its
        // references still start from its root. Their index values are stale until ParseJson calls
        // Index.
        NodeDesc d = nested->Data().roots.front();
        ReadNodeProps(d, j, path);
        m_names.push_back(d.name);
        if (auto it = j.find("overrides"); it != j.end()) ApplyOverrides(*it, path + "/overrides", depth, name, d);
        if (auto it = j.find("components"); it != j.end()) ParseComponents(*it, path + "/components", depth, d.components);
        if (auto it = j.find("children"); it != j.end()) ParseChildren(*it, path + "/children", depth + 1, d.children);
        CheckRectPosition(d, path);
        m_names.pop_back();
        return d;
    }

    // Overrides apply in array order and each sees the result of those before it. After one
    // renames a child, later paths must use the new name.
    void ApplyOverrides(const Json& j, const std::string& path, int depth, const std::string& templateName, NodeDesc& root) const {
        if (!j.is_array()) Fail(path, "expected an array of overrides");
        for (size_t i = 0; i < j.size(); ++i) {
            const Json& o = j[i];
            std::string op = path + "/" + std::to_string(i);
            if (!o.is_object()) Fail(op, "an override is a JSON object");
            for (auto it = o.begin(); it != o.end(); ++it)
                if (!IsNodeProp(it.key()) && !OneOf(it.key(), {"path", "component", "index", "enabled", "fields"}))
                    Fail(op + "/" + EscapePointerKey(it.key()), "unknown key '" + it.key() + "'");
            std::string target;
            if (auto it = o.find("path"); it != o.end()) {
                if (!it->is_string()) Fail(op + "/path", "expected a node path");
                target = it->get<std::string>();
            }
            int below = 0;
            // An empty path targets the instance root with below 0.
            NodeDesc* node = FindDescPath(root, target, &below);
            if (!node) Fail(op + "/path", "no node '" + target + "' in template '" + templateName + "'");
            ReadNodeProps(*node, o, op);
            CheckRectPosition(*node, op);
            auto comp = o.find("component");
            if (comp == o.end()) {
                // Without a component these keys would have no effect, so they are refused.
                for (const char* key : {"index", "enabled", "fields"})
                    if (o.contains(key)) Fail(op + "/" + key, std::string("\"") + key + "\" needs a \"component\"");
                continue;
            }
            if (!comp->is_string()) Fail(op + "/component", "expected a component type name");
            int index = 0;
            if (auto it = o.find("index"); it != o.end()) {
                if (!it->is_number_integer() || it->get<int64_t>() < 0 || it->get<int64_t>() > INT_MAX) Fail(op + "/index", "expected a component index");
                index = it->get<int>();
            }
            ComponentDesc* cd = nullptr;
            int seen = 0;
            // The count goes up only on a type match. With components A, B, A and index 1, the
            // first A compares 0, B is skipped, and the second A compares 1 and is chosen.
            for (auto& c : node->components)
                if (c.type->name == comp->get_ref<const std::string&>() && seen++ == index) { cd = &c; break; }
            if (!cd)
                Fail(op + "/component", "node '" + (target.empty() ? node->name : target) + "' in template '" + templateName + "' has no component '" +
                                            comp->get<std::string>() + "'" + (index ? " #" + std::to_string(index) : ""));
            if (auto it = o.find("enabled"); it != o.end()) {
                if (!it->is_boolean()) Fail(op + "/enabled", "expected a boolean");
                cd->enabled = it->get<bool>();
            }
            auto fields = o.find("fields");
            if (fields == o.end()) continue;
            if (!fields->is_object()) Fail(op + "/fields", "expected an object of fields");
            for (auto it = fields->begin(); it != fields->end(); ++it) {
                // The reference base is the root of the file that holds the override, not the
                // nested template's. For an instance at depth 1 and a target two levels below its
                // root, baseUp is 3.
                FieldDesc f{it.key(), *it, depth + below, m_file, op + "/fields/" + EscapePointerKey(it.key())};
                // The whole value is replaced, not merged: overriding an object field drops the
                // keys the nested template gave it. File and path are replaced too, so a bad value
                // is reported at the override.
                auto same = std::find_if(cd->fields.begin(), cd->fields.end(), [&](const FieldDesc& x) { return x.name == f.name; });
                if (same != cd->fields.end()) *same = std::move(f);
                else cd->fields.push_back(std::move(f));
            }
        }
    }

    // Shared with the descriptions made here, which keeps the file name alive after the parser is
    // gone.
    SourceFile m_file;
    TemplateLibrary* m_library;
    std::vector<std::string> m_names;  // node path for messages
};

}  // namespace

std::unique_ptr<TemplateData> ParseJson(const Json& doc, std::string sourceName, bool scene, TemplateLibrary* library) {
    auto data = std::make_unique<TemplateData>();
    data->scene = scene;
    data->source = sourceName;
    // Moves from sourceName, so data->source has to take its copy first.
    auto file = std::make_shared<const std::string>(std::move(sourceName));
    Parser parser(file, library);
    if (scene) {
        if (!doc.is_object()) throw TemplateError(FormatError(*file, "", "", "a scene file is an object with \"roots\""));
        for (auto it = doc.begin(); it != doc.end(); ++it)
            if (it.key() != "roots") throw TemplateError(FormatError(*file, "/" + EscapePointerKey(it.key()), "", "unknown key '" + it.key() + "'"));
        auto roots = doc.find("roots");
        if (roots == doc.end() || !roots->is_array()) throw TemplateError(FormatError(*file, "/roots", "", "expected an array of nodes"));
        // Scene roots start at depth 1 because scene references are relative to the level above
        // the roots. A root's field with baseUp 1 climbs to that level, which FindPath calls -1.
        for (size_t i = 0; i < roots->size(); ++i) data->roots.push_back(parser.ParseNode((*roots)[i], "/roots/" + std::to_string(i), 1, "Node"));
    } else {
        // A template's own root is its reference base, hence depth 0.
        data->roots.push_back(parser.ParseNode(doc, "", 0, DefaultName(*file)));
    }
    // Comes last because order stores node addresses, and the roots vector may move its elements
    // while it grows.
    data->Index();
    return data;
}

}  // namespace Platform::detail
