// Writes live subtrees as template JSON.
#include <unordered_map>
#include <glm/gtc/quaternion.hpp>
#include "Platform/Core/Node.h"
#include "Platform/Core/Serialization/TemplateBuild.h"
#include "Platform/Core/Template.h"
#include "Platform/Core/TypeRegistry.h"

namespace Platform::detail {

namespace {

// Used for default values, so a null reference in a live component equals its default and is left
// out.
class NullRefWriter final : public RefWriter {
public:
    Json Write(Object*) override { return nullptr; }
};

// A type's fields as a fresh instance writes them; fields equal to these are left out.
const Json& Defaults(const TypeInfo& info, bool exact) {
    // One cache per form, because exact changes how quaternions are written and the two results
    // must not be compared with each other.
    static std::unordered_map<const TypeInfo*, Json> caches[2];
    auto& cache = caches[exact ? 1 : 0];
    auto it = cache.find(&info);
    if (it != cache.end()) return it->second;
    auto instance = info.create();
    FieldList fields;
    info.VisitFields(*instance, fields);
    NullRefWriter refs;
    Json o = Json::object();
    for (auto& [name, v] : fields.items) o[name] = WriteValue(v, refs, exact);
    // The reference stays valid as the cache grows, since unordered_map does not move its elements
    // when it rehashes.
    return cache.emplace(&info, std::move(o)).first->second;
}

// Path from root (exclusive); "Name[k]" where earlier siblings share the name.
std::string PathWithin(Node* n, Node* root) {
    // Of three siblings named Lamp, the first is "Lamp" and the third "Lamp[2]", which matches how
    // FindChild counts. The root itself gives an empty path.
    std::string path;
    for (; n && n != root; n = n->Parent()) {
        std::string segment = n->Name();
        if (Node* p = n->Parent()) {
            int same = 0;
            for (int i = 0; i < p->ChildCount() && p->GetChild(i) != n; ++i)
                if (p->GetChild(i)->Name() == n->Name()) ++same;
            if (same > 0) segment += "[" + std::to_string(same) + "]";
        }
        path = path.empty() ? segment : segment + "/" + path;
    }
    return path;
}

// Writes a reference as a node path from the root, plus a component type and index when the target
// is a component. Writing can also add to the externals list, so it has a side effect beyond the
// returned JSON.
class TreeRefWriter final : public RefWriter {
public:
    TreeRefWriter(Node* root, std::vector<Ref<Object>>* externals) : m_root(root), m_externals(externals) {}

    Json Write(Object* target) override {
        if (!target) return nullptr;
        Node* n = dynamic_cast<Node*>(target);
        Component* c = n ? nullptr : dynamic_cast<Component*>(target);
        Node* owner = n ? n : (c ? c->GetNode() : nullptr);
        if (owner && owner->IsChildOf(m_root)) {
            Json j = Json::object();
            j["node"] = PathWithin(owner, m_root);
            if (c) {
                std::string type = c->TypeName();
                int index = 0;
                // Counts the earlier components of the same type name on the owner; the index is
                // left out when it is 0.
                for (auto& other : owner->Components()) {
                    if (other.get() == c) break;
                    if (other->TypeName() == type) ++index;
                }
                j["component"] = type;
                if (index > 0) j["index"] = index;
            }
            return j;
        }
        // Reached by targets outside the subtree and by objects that are neither node nor
        // component. Each write appends an entry, so a target referred to twice appears twice.
        if (!m_externals) return nullptr;
        m_externals->emplace_back(target);
        Json j = Json::object();
        j["$external"] = m_externals->size() - 1;
        return j;
    }

private:
    Node* m_root;
    std::vector<Ref<Object>>* m_externals;
};

std::string NodePathForMessage(Node* n, Node* root) { return n == root ? n->Name() : root->Name() + "/" + PathWithin(n, root); }

// exact: for copies, which keep quaternion fields as they are rather than as rounded Euler angles.
void Describe(Node* n, Node* root, int depth, NodeDesc& d, TreeRefWriter& refs, FieldList& fields, const SourceFile& file, bool exact) {
    d.name = n->Name();
    d.active = n->ActiveSelf();
    d.layer = n->Layer();
    d.tag = n->Tag();
    d.position = n->LocalPosition();
    // The parser refuses a non-zero x or y beside a RectTransform, so keeping them would make the
    // written JSON unreadable.
    if (n->Rect()) d.position.x = d.position.y = 0.0f;  // the rect places x and y
    d.rotation = n->LocalRotation();
    d.scale = n->LocalScale();
    d.file = file;
    d.components.reserve(n->Components().size());
    for (auto& c : n->Components()) {
        // Looks up the component's dynamic type. An unregistered one stops the whole description,
        // so a component is not dropped silently.
        const TypeInfo* info = TypeRegistry::Find(std::type_index(typeid(*c)));
        if (!info)
            throw TemplateError("cannot write node '" + NodePathForMessage(n, root) + "': component type " + ShortTypeName(typeid(*c)) +
                                " is not registered");
        ComponentDesc& cd = d.components.emplace_back();
        cd.type = info;
        cd.enabled = c->Enabled();
        cd.file = file;
        // One list serves the whole recursion. That works because the children are described after
        // the component loop has finished with it.
        fields.items.clear();
        info->VisitFields(*c, fields);
        const Json& defaults = Defaults(*info, exact);
        for (auto& [name, v] : fields.items) {
            Json fj = WriteValue(v, refs, exact);
            auto def = defaults.find(name);
            // PathWithin writes paths from the described root, so a field on a node at this depth
            // has to climb depth levels to reach its base. An external reference never equals the
            // null default and is therefore kept.
            if (def == defaults.end() || *def != fj) cd.fields.push_back(FieldDesc{name, std::move(fj), depth, file, {}});
        }
    }
    // Sized up front, so the element handed to each recursive call stays in place.
    d.children.resize(static_cast<size_t>(n->ChildCount()));
    for (int i = 0; i < n->ChildCount(); ++i) Describe(n->GetChild(i), root, depth + 1, d.children[i], refs, fields, file, exact);
}

// Leaves out values equal to a NodeDesc's defaults, which the parser fills in again. The name is
// written even if it is "Node", because a template root without one would be named after its file.
Json NodeJson(const NodeDesc& d) {
    Json j = Json::object();
    j["name"] = d.name;
    if (!d.active) j["active"] = false;
    if (d.layer != 0) j["layer"] = d.layer;
    if (d.tag != "Untagged") j["tag"] = d.tag;
    if (d.position != glm::vec3(0.0f)) j["position"] = Vec3Json(d.position);
    // Tested after rounding, so a rotation of 0.0004 degrees counts as none and is left out.
    Json e = EulerJson(QuatToEuler(d.rotation));
    if (e[0] != 0.0 || e[1] != 0.0 || e[2] != 0.0) j["rotation"] = std::move(e);
    if (d.scale != glm::vec3(1.0f)) j["scale"] = Vec3Json(d.scale);
    if (!d.components.empty()) {
        Json comps = Json::array();
        for (const ComponentDesc& cd : d.components) {
            Json cj = Json::object();
            cj["type"] = cd.type->name;
            if (!cd.enabled) cj["enabled"] = false;
            for (const FieldDesc& f : cd.fields) cj[f.name] = f.value;
            comps.push_back(std::move(cj));
        }
        j["components"] = std::move(comps);
    }
    if (!d.children.empty()) {
        Json children = Json::array();
        for (const NodeDesc& c : d.children) children.push_back(NodeJson(c));
        j["children"] = std::move(children);
    }
    return j;
}

}  // namespace

// keepExternals also selects the exact form: a copy keeps outside targets and full quaternions,
// while a description meant for text gets nulls and rounded Euler angles.
std::unique_ptr<TemplateData> DescribeTree(Node* root, bool keepExternals) {
    auto data = std::make_unique<TemplateData>();
    data->source = "copy of '" + root->Name() + "'";
    data->allowExternal = keepExternals;
    auto file = std::make_shared<const std::string>(data->source);
    TreeRefWriter refs(root, keepExternals ? &data->externals : nullptr);
    FieldList fields;
    data->roots.resize(1);
    Describe(root, root, 0, data->roots.front(), refs, fields, file, keepExternals);
    data->Index();
    return data;
}

// A template writes its first root only and needs roots to be non-empty; a scene may have none and
// gives an empty array.
Json ToJson(const TemplateData& data) {
    if (!data.scene) return NodeJson(data.roots.front());
    Json roots = Json::array();
    for (const NodeDesc& r : data.roots) roots.push_back(NodeJson(r));
    Json doc = Json::object();
    doc["roots"] = std::move(roots);
    return doc;
}

}  // namespace Platform::detail
