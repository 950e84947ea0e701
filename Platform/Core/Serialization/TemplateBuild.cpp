/*
 * Turns template data into a live node tree, or checks the data without making any node. Both ways
 * first create the components and record them in a Targets table, indexed like the template's node
 * order, then run the same ApplyFields over it. Components must all exist before fields are read,
 * because a reference may point anywhere in the tree, also to a later node. Build keeps its roots
 * inactive until fields, references and placement are done, and destroys them if a step before
 * waking throws.
 */
#include "Platform/Core/Serialization/TemplateBuild.h"

#include <climits>
#include <glm/gtc/quaternion.hpp>
#include "Platform/Core/Node.h"
#include "Platform/Core/Template.h"
#include "Platform/Core/TypeRegistry.h"

namespace Platform::detail {

namespace {

// What a template's nodes and components became: live objects, or throwaway components while checking.
struct Targets {
    std::vector<Node*> nodes;  // empty while checking
    // Per node, in the order of NodeDesc::components, so a position found in the description picks
    // the component here.
    std::vector<std::vector<Component*>> comps;
};

// Resolves a reference by path against the description, then takes the object from the same slot
// of Targets. The caller sets node and baseUp before reading a field, since paths are relative to
// them.
class TreeRefReader final : public RefReader {
public:
    TreeRefReader(const TemplateData& d, const Targets& t) : m_data(d), m_targets(t) {}
    int node = 0;
    int baseUp = 0;

    void Read(const Json& j, const Value& v, const JsonPath& path) override {
        auto* ops = static_cast<const RefOps*>(v.ops);
        if (j.is_null()) {
            ops->Clear(v.ptr);
            return;
        }
        if (!j.is_object()) throw FieldError(path.Str(), "expected a reference: null or {\"node\": path}");
        const Json *nodeJ = nullptr, *compJ = nullptr, *indexJ = nullptr, *extJ = nullptr;
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& k = it.key();
            if (k == "node") nodeJ = &*it;
            else if (k == "component") compJ = &*it;
            else if (k == "index") indexJ = &*it;
            else if (k == "$external" && m_data.allowExternal) extJ = &*it;
            else throw FieldError(path.Key(k).Str(), "unknown key '" + k + "' in a reference");
        }
        if (extJ) {
            // Anything but an unsigned number becomes the list's size, which fails the next bounds
            // test. With two externals, 2 and "x" both end as a cleared reference, as does a
            // target that is gone.
            size_t i = extJ->is_number_unsigned() ? extJ->get<size_t>() : m_data.externals.size();
            Object* target = i < m_data.externals.size() ? m_data.externals[i].Get() : nullptr;
            if (!target) ops->Clear(v.ptr);
            else if (!ops->Set(v.ptr, target)) throw FieldError(path.Str(), "the referenced object is not a " + ops->TargetTypeName());
            return;
        }
        if (!nodeJ || !nodeJ->is_string()) throw FieldError(path.Key("node").Str(), "a reference needs a \"node\" path");
        const std::string& nodePath = nodeJ->get_ref<const std::string&>();
        int base = node;
        // Climbs baseUp parents from the owning node and stops once base is negative, which stands
        // for the scene, so parentOf is not indexed with it.
        for (int i = 0; i < baseUp && base >= 0; ++i) base = m_data.parentOf[base];
        int target = m_data.FindPath(base, nodePath);
        if (target < 0)
            throw FieldError(path.Key("node").Str(),
                             "no node '" + nodePath + "' under " + (base < 0 ? std::string("the scene") : "'" + m_data.NodePath(base) + "'"));
        if (ops->IsNodeRef()) {
            if (compJ || indexJ) throw FieldError(path.Str(), "a node reference takes no component");
            // While checking there is no node to assign; having found the path is enough.
            if (!m_targets.nodes.empty()) ops->Set(v.ptr, m_targets.nodes[target]);
            return;
        }
        const NodeDesc& nd = *m_data.order[target];
        const std::vector<Component*>& comps = m_targets.comps[target];
        if (!compJ) {
            if (indexJ) throw FieldError(path.Key("index").Str(), "\"index\" needs a \"component\"");
            // With no component named, the first one on the node that fits the handle's type wins.
            for (Component* c : comps)
                if (ops->Set(v.ptr, c)) return;
            throw FieldError(path.Key("node").Str(), "node '" + m_data.NodePath(target) + "' has no component that is a " + ops->TargetTypeName());
        }
        if (!compJ->is_string()) throw FieldError(path.Key("component").Str(), "expected a component type name");
        const std::string& typeName = compJ->get_ref<const std::string&>();
        int64_t index = 0;
        if (indexJ) {
            if (!indexJ->is_number_integer() || indexJ->get<int64_t>() < 0 || indexJ->get<int64_t>() > INT_MAX)
                throw FieldError(path.Key("index").Str(), "expected a component index");
            index = indexJ->get<int64_t>();
        }
        int64_t seen = 0;
        for (size_t k = 0; k < nd.components.size(); ++k) {
            // seen counts components of the wanted type alone, as || skips the increment when the
            // name differs. For types A, B, A and index 1, the first A compares 0 and is passed
            // over, B does not count, and the last A compares 1 and is taken.
            if (nd.components[k].type->name != typeName || seen++ != index) continue;
            if (!ops->Set(v.ptr, comps[k]))
                throw FieldError(path.Key("component").Str(), "component '" + typeName + "' on '" + m_data.NodePath(target) + "' is not a " + ops->TargetTypeName());
            return;
        }
        throw FieldError(path.Key("component").Str(), "node '" + m_data.NodePath(target) + "' has no component '" + typeName + "'" +
                                                          (index ? " #" + std::to_string(index) : ""));
    }

private:
    const TemplateData& m_data;
    const Targets& m_targets;
};

// Needs every slot of t.comps filled. Each component lists its fields by name, and the stored
// values are then read into them; a bad value surfaces as a TemplateError naming file, node and
// field.
void ApplyFields(const TemplateData& d, const Targets& t) {
    FieldList list;
    TreeRefReader refs(d, t);
    for (size_t i = 0; i < d.order.size(); ++i) {
        const NodeDesc& nd = *d.order[i];
        for (size_t k = 0; k < nd.components.size(); ++k) {
            const ComponentDesc& cd = nd.components[k];
            // Without stored fields the component keeps its defaults, and its after-read hook does
            // not run.
            if (cd.fields.empty()) continue;
            list.Clear();
            cd.type->VisitFields(*t.comps[i][k], list);
            refs.node = static_cast<int>(i);
            for (const FieldDesc& f : cd.fields) {
                const Value* v = list.Find(f.name);
                if (!v)
                    throw TemplateError(FormatError(*f.file, f.jsonPath, d.NodePath(static_cast<int>(i)),
                                                    "unknown field '" + f.name + "' on " + cd.type->name + " (fields: " + list.Names() + ")"));
                // Taken from the field, not the component: each field carries its own file and
                // base for paths.
                refs.baseUp = f.baseUp;
                try {
                    ReadValue(f.value, *v, refs, JsonPath{nullptr, f.jsonPath});
                } catch (const FieldError& e) {
                    throw TemplateError(FormatError(*f.file, e.path, d.NodePath(static_cast<int>(i)), cd.type->name + "." + f.name + ": " + e.message));
                }
            }
            // Throwaway components of a check are never used, so their hooks stay quiet.
            if (!t.nodes.empty()) list.RunAfterRead();
        }
    }
}

// Expects both tables in t to be sized already. nd.index must be the node's position in the
// template's order, because ApplyFields pairs order[i] with comps[i].
void Fill(const NodeDesc& nd, Node* n, Targets& t) {
    t.nodes[nd.index] = n;
    // Setters run just for values that differ from the ones tested here, which relies on a new
    // node starting out with those.
    if (nd.layer != 0) n->SetLayer(nd.layer);
    if (nd.tag != "Untagged") n->SetTag(nd.tag);
    if (nd.position != glm::vec3(0.0f)) n->SetLocalPosition(nd.position);
    if (nd.rotation != glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) n->SetLocalRotation(nd.rotation);
    if (nd.scale != glm::vec3(1.0f)) n->SetLocalScale(nd.scale);
    auto& comps = t.comps[nd.index];
    comps.reserve(nd.components.size());
    for (const ComponentDesc& cd : nd.components) {
        auto c = cd.type->create();
        // Disabled before it is attached, so the node receives it with the flag already set.
        if (!cd.enabled) c->SetEnabled(false);
        comps.push_back(n->AttachComponent(std::move(c)));
    }
    // Children may be active at once: the root above them is still inactive, which keeps them
    // asleep.
    for (const NodeDesc& child : nd.children) {
        Node* cn = Node::Create(child.name, n);
        if (!child.active) cn->SetActive(false);
        Fill(child, cn, t);
    }
}

}  // namespace

// Leaves t.nodes empty, which tells ApplyFields and the reference reader that this is a check.
// Throws TemplateError at the first bad field.
void Validate(const TemplateData& data) {
    Targets t;
    t.comps.resize(data.order.size());
    // Keeps the components alive until ApplyFields is done. Growth moves the pointers, not the
    // components, so the raw ones in t stay valid.
    std::vector<std::unique_ptr<Component>> owned;
    for (size_t i = 0; i < data.order.size(); ++i) {
        for (const ComponentDesc& cd : data.order[i]->components) {
            owned.push_back(cd.type->create());
            t.comps[i].push_back(owned.back().get());
        }
    }
    ApplyFields(data, t);
}

// Returns the roots in the order of data.roots. An exception from filling, fields or place reaches
// the caller after the roots made so far are destroyed.
std::vector<Node*> Build(const TemplateData& data, Node* parent, bool worldPositionStays,
                         const std::function<void(const std::vector<Node*>&)>& place) {
    Targets t;
    t.nodes.assign(data.order.size(), nullptr);
    t.comps.resize(data.order.size());
    std::vector<Node*> roots;
    // With room reserved, push_back cannot fail and leave a new root out of the list that the
    // catch block destroys.
    roots.reserve(data.roots.size());
    // A template's transform is a world transform: build it as a scene root, then move it keeping its pose.
    bool asRoot = worldPositionStays && parent;
    try {
        for (const NodeDesc& r : data.roots) {
            Node* n = Node::Create(r.name, asRoot ? nullptr : parent);
            n->SetActive(false);  // nothing wakes until every field and reference is set
            roots.push_back(n);
            Fill(r, n, t);
        }
        ApplyFields(data, t);
        // Rect fields were written directly, around the rect's own change notice.
        for (Node* n : t.nodes)
            if (n->Rect()) n->MarkTransformDirty();
        // Done after the fields, so the pose being kept includes them. A root at x 1 put under an
        // unrotated, unscaled parent at x 5 gets local x -4 and stays at world x 1; created
        // directly under that parent, it would keep local x 1.
        if (asRoot)
            for (Node* r : roots) r->SetParent(parent, true);
        // The callback sees complete but still inactive roots, so it can move them before anything
        // wakes.
        if (place) place(roots);
    } catch (...) {
        for (Node* r : roots) DestroyImmediate(r);
        throw;
    }
    // Waking comes last and outside the try block. Roots were added in template order, so the
    // indices match; one marked inactive stays asleep.
    for (size_t i = 0; i < roots.size(); ++i)
        if (data.roots[i].active) roots[i]->SetActive(true);
    return roots;
}

}  // namespace Platform::detail
