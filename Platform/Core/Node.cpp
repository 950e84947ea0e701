/*
 * Runs the node tree: nodes own their children and components, and scenes own the root nodes.
 * Activity flows down through UpdateActiveInHierarchy, which runs the component callbacks on the
 * way. Callbacks may change the tree, so the loops walk copied lists, check ownership again and
 * watch a shared ObjectLife. Destruction disables a whole subtree, then runs OnDestroy, marks it
 * dead and hands the memory to the engine. World transforms are cached: changes mark them dirty
 * and EnsureWorld rebuilds them on demand.
 */
#include "Platform/Core/Node.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/CancellationToken.h"

namespace Platform {

class NodeDestroyState {
public:
    CancellationTokenSource source;
};

namespace {
constexpr float kDeg = 3.14159265358979323846f / 180.0f;

// Brings an angle into the range from 0 up to 360. fmod keeps the sign, so -30 stays -30 and then
// becomes 330; 725 becomes 5.
float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    if (r >= 359.9999f) r = 0;  // keep -0.00001 from reading as 360
    return r;
}

}  // namespace

// The flag is set before OnEnable so that a disable from inside the callback finds it and runs
// OnDisable. The second look at the flag then keeps such a component from being registered or
// queued for its start.
void Node::EnableComponent(Component* c) {
    std::shared_ptr<ObjectLife> life = c->Life();  // OnEnable may destroy the component
    c->m_enabledCalled = true;
    c->OnEnable();
    if (!life->alive || !c->m_enabledCalled) return;
    Engine::Current().RegisterEnabled(c);
    if (!c->m_started) Engine::Current().QueueStart(c);
}

// Does nothing unless OnEnable was called, so the two callbacks come in pairs. The flag is cleared
// first, so a second disable from inside OnDisable returns at once.
void Node::DisableComponent(Component* c) {
    if (!c->m_enabledCalled) return;
    c->m_enabledCalled = false;
    Engine::Current().UnregisterEnabled(c);
    c->OnDisable();
}

// Angles are in degrees. The product applies z first, then x, then y, and QuatToEuler takes apart
// the same order; change one and the other must follow.
glm::quat EulerToQuat(const glm::vec3& e) {
    glm::quat qx = glm::angleAxis(e.x * kDeg, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(e.y * kDeg, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(e.z * kDeg, glm::vec3(0, 0, 1));
    return glm::normalize(qy * qx * qz);
}

glm::vec3 QuatToEuler(const glm::quat& q) {
    // R = Ry * Rx * Rz, worked in double: near x = +-90 the float matrix loses the other angles.
    glm::dquat d = glm::normalize(glm::dquat(q.w, q.x, q.y, q.z));
    double w = d.w, x = d.x, y = d.y, z = d.z;
    double r00 = 1 - 2 * (y * y + z * z), r01 = 2 * (x * y - w * z), r02 = 2 * (x * z + w * y);
    double r10 = 2 * (x * y + w * z), r11 = 1 - 2 * (x * x + z * z), r12 = 2 * (y * z - w * x);
    // cx is the cosine of x and never negative, so ax lies between -90 and 90 degrees; Wrap360
    // later turns -30 into 330.
    double cx = std::sqrt(r10 * r10 + r11 * r11);
    double ax = std::atan2(-r12, cx);
    // At the pole only y - z (or y + z) is defined: keep z at 0 there.
    double az = cx > 1e-6 ? std::atan2(r10, r11) : 0.0;
    // y from the first row with Rx and Rz taken off, so it agrees with the x and z chosen.
    double sx = std::sin(ax), cxs = std::cos(ax), sz = std::sin(az), cz = std::cos(az);
    double ay = std::atan2(r00 * sx * sz + r01 * sx * cz + r02 * cxs, r00 * cz - r01 * sz);
    constexpr double kToDeg = 180.0 / 3.14159265358979323846;
    return {Wrap360(static_cast<float>(ax * kToDeg)), Wrap360(static_cast<float>(ay * kToDeg)),
            Wrap360(static_cast<float>(az * kToDeg))};
}

Node::Node(std::string name) {
    PLATFORM_REQUIRE_MAIN_THREAD("Node creation");
    SetName(std::move(name));
}

Node::~Node() {
    // Children and components go with the node; by now their callbacks have run.
    MarkDead();
}

// A new node has no components or children yet, so its activity is copied straight from the
// parent, with no callbacks to run. Without a parent it becomes the last root of the active scene,
// active only when that scene is loaded.
Node* Node::Create(std::string name, Node* parent) {
    auto owned = std::make_unique<Node>(std::move(name));
    Node* raw = owned.get();
    if (parent) {
        raw->AttachTo(parent, std::move(owned));
        raw->m_activeInHierarchy = parent->m_activeInHierarchy;
    } else {
        Scene* scene = Engine::Current().Scenes().GetActiveScene();
        if (!scene) throw InvalidOperationException("No scene is loaded to hold the new node " + raw->Name());
        raw->m_scene = scene;
        raw->m_activeInHierarchy = scene->IsLoaded();
        scene->m_roots.push_back(std::move(owned));
    }
    return raw;
}

Node* Node::Root() {
    Node* n = this;
    while (n->m_parent) n = n->m_parent;
    return n;
}

Node* Node::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) throw IndexOutOfRangeException("Transform child out of bounds");
    return m_children[index].get();
}

// Walks the path one part at a time: ".." goes up, "." and empty parts stay, and other parts pick
// the first child of that name. "../Icon" goes to the parent and then to its child Icon. An empty
// path gives this node, a missing part nullptr.
Node* Node::Find(std::string_view path) const {
    const Node* n = this;
    while (!path.empty() && n) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Node* next = nullptr;
        if (part == "..") {
            next = n->m_parent;
        } else if (part == "." || part.empty()) {
            next = n;
        } else {
            for (auto& c : n->m_children)
                if (c->Name() == part) { next = c.get(); break; }
        }
        n = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Node*>(n);
}

// Collects the nodes upwards and joins their names in reverse: a Button under Panel under Root
// gives Panel/Button from Root. A null ancestor gives the path from the root node, its name
// included. The result is empty for the ancestor itself and also when ancestor is not above this
// node.
std::string Node::PathFrom(const Node* ancestor) const {
    std::vector<const Node*> chain;
    for (const Node* n = this; n && n != ancestor; n = n->m_parent) chain.push_back(n);
    if (ancestor && (chain.empty() ? this != ancestor : chain.back()->m_parent != ancestor)) return {};
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += (*it)->Name();
    }
    return path;
}

// A node counts as its own child here, which is how SetParent also refuses to put a node under
// itself.
bool Node::IsChildOf(const Node* ancestor) const {
    for (const Node* n = this; n; n = n->m_parent)
        if (n == ancestor) return true;
    return false;
}

// The returned pointer is now the only owner, so dropping it deletes the node. m_scene stays as it
// was, so AttachTo without a parent puts the node among the roots of the same scene.
std::unique_ptr<Node> Node::DetachFromOwner() {
    auto& list = m_parent ? m_parent->m_children : m_scene->m_roots;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
    std::unique_ptr<Node> self = std::move(*it);
    list.erase(it);
    if (m_parent) m_parent->MarkTransformDirty();
    m_parent = nullptr;
    return self;
}

void Node::AttachTo(Node* parent, std::unique_ptr<Node> self, int index) {
    m_parent = parent;
    auto& list = parent ? parent->m_children : m_scene->m_roots;
    // A negative index, or one past the end, appends.
    if (index < 0 || index > static_cast<int>(list.size())) index = static_cast<int>(list.size());
    list.insert(list.begin() + index, std::move(self));
    if (parent) SetSceneRecursive(parent->m_scene);
    MarkTransformDirty();
}

void Node::SetSceneRecursive(Scene* scene) {
    m_scene = scene;
    for (auto& c : m_children) c->SetSceneRecursive(scene);
}

// The world pose must be read before the detach, while the old parents still count, and is written
// back in terms of the new parent. Activity is settled last, so the callbacks it runs find the
// node in its new place.
void Node::SetParent(Node* parent, bool worldPositionStays) {
    if (parent == m_parent) return;
    if (parent && parent->IsChildOf(this)) throw InvalidOperationException("Cannot make a node a child of its own descendant: " + Name());
    glm::vec3 pos{}, scale{};
    glm::quat rot{};
    if (worldPositionStays) {
        pos = Position();
        rot = Rotation();
        scale = LossyScale();
    }
    auto self = DetachFromOwner();
    AttachTo(parent, std::move(self));
    if (worldPositionStays) {
        SetPosition(pos);
        SetRotation(rot);
        glm::vec3 ps = m_parent ? m_parent->LossyScale() : glm::vec3(1);
        // World scale 3 under a parent of 2 gives local 1.5; an axis where the parent is almost 0
        // is left undivided.
        auto div = [](float a, float b) { return std::abs(b) < 1e-12f ? a : a / b; };
        SetLocalScale({div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)});
    }
    UpdateActiveInHierarchy(m_parent ? m_parent->m_activeInHierarchy : (m_scene && m_scene->IsLoaded()));
}

int Node::GetSiblingIndex() const {
    auto& list = m_parent ? m_parent->m_children : m_scene->m_roots;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void Node::SetSiblingIndex(int index) {
    auto& list = m_parent ? m_parent->m_children : m_scene->m_roots;
    int current = GetSiblingIndex();
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (current == index) return;
    // The index counts places after the removal: moving A to 2 in A B C D leaves B C D, and the
    // insert gives B C A D.
    auto self = std::move(list[current]);
    list.erase(list.begin() + current);
    list.insert(list.begin() + index, std::move(self));
    if (m_parent) m_parent->MarkTransformDirty();
}

void Node::SetAsLastSibling() {
    auto& list = m_parent ? m_parent->m_children : m_scene->m_roots;
    SetSiblingIndex(static_cast<int>(list.size()) - 1);
}

void Node::DetachChildren() {
    while (!m_children.empty()) m_children.back()->SetParent(nullptr, true);
}

// Activity --------------------------------------------------------------------------------------

void Node::SetActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    UpdateActiveInHierarchy(m_parent ? m_parent->m_activeInHierarchy : (m_scene && m_scene->IsLoaded()));
}

// Compares addresses and does not read through c, so the callback loops can ask about a pointer
// from their copied list whose object may be gone.
bool Node::OwnsComponent(const Component* c) const {
    for (auto& p : m_components)
        if (p.get() == c) return true;
    return false;
}

bool Node::OwnsChild(const Node* n) const {
    for (auto& p : m_children)
        if (p.get() == n) return true;
    return false;
}

// A node is active when its parent is, its own switch is on and it is not being destroyed. If the
// result has not changed, the walk ends here, since the children's activity follows from this
// node's.
void Node::UpdateActiveInHierarchy(bool parentActive) {
    bool now = parentActive && m_activeSelf && !m_destroying;
    if (now == m_activeInHierarchy) return;
    std::shared_ptr<ObjectLife> life = Life();
    m_activeInHierarchy = now;
    if (now) ActivateComponents();
    else DeactivateComponents();
    // Components come before children, so a parent wakes before its descendants. The children get
    // the current flag, not now, since a callback may have flipped it again.
    std::vector<Node*> children;
    children.reserve(m_children.size());
    for (auto& c : m_children) children.push_back(c.get());
    for (Node* c : children) {
        if (!life->alive) return;
        // A callback may have moved or destroyed it; moves settle their own activity.
        if (OwnsChild(c)) c->UpdateActiveInHierarchy(m_activeInHierarchy);
    }
}

// Awake runs once per component, even for a disabled one; OnEnable follows only if the component
// is enabled. Each component gets both before the next one's turn. The checks repeat after the
// callbacks, since either may destroy the node, the component or a neighbour, or switch the node
// off.
void Node::ActivateComponents() {
    std::shared_ptr<ObjectLife> life = Life();
    std::vector<Component*> list;
    list.reserve(m_components.size());
    for (auto& c : m_components) list.push_back(c.get());
    for (Component* c : list) {
        if (!life->alive || !m_activeInHierarchy) return;
        if (!OwnsComponent(c) || c->m_destroyed) continue;
        std::shared_ptr<ObjectLife> clife = c->Life();
        if (!c->m_awoken) {
            c->m_awoken = true;
            c->Awake();
        }
        if (!life->alive || !m_activeInHierarchy) return;
        if (clife->alive && c->m_enabled && !c->m_enabledCalled && !c->m_destroyed) EnableComponent(c);
    }
}

void Node::DeactivateComponents() {
    std::shared_ptr<ObjectLife> life = Life();
    std::vector<Component*> list;
    list.reserve(m_components.size());
    for (auto& c : m_components) list.push_back(c.get());
    for (Component* c : list) {
        // Reactivated by a callback: the rest stay enabled.
        if (!life->alive || m_activeInHierarchy) return;
        if (OwnsComponent(c)) DisableComponent(c);
    }
}

// Components ------------------------------------------------------------------------------------

Component* Node::AttachComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->m_node = this;
    m_components.push_back(std::move(c));
    if (auto* rect = dynamic_cast<RectTransform*>(raw)) SetRect(rect);
    if (m_activeInHierarchy) {
        std::shared_ptr<ObjectLife> life = raw->Life();  // Awake may destroy it, or its node
        raw->m_awoken = true;
        raw->Awake();
        // Awake may have switched the component or the node off, so this is checked again;
        // m_enabledCalled keeps OnEnable from running twice.
        if (life->alive && raw->m_enabled && m_activeInHierarchy && !raw->m_enabledCalled && !raw->m_destroyed)
            EnableComponent(raw);
    }
    return raw;
}

Component* Node::AddComponent(std::string_view typeName) {
    const TypeInfo* info = TypeRegistry::Find(typeName);
    if (!info || !info->create) return nullptr;
    return AttachComponent(info->create());
}

Component* Node::GetComponent(std::string_view typeName) const {
    for (auto& c : m_components)
        if (c->TypeName() == typeName) return c.get();
    return nullptr;
}

void Component::SetEnabled(bool enabled) {
    if (!CanDisable()) return;
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    // On an inactive node only the flag changes; ActivateComponents reads it when the node wakes.
    if (!m_node || !m_node->m_activeInHierarchy || m_destroyed) return;
    if (enabled) {
        if (!m_awoken) {
            m_awoken = true;
            Awake();
        }
        if (!m_enabledCalled) Node::EnableComponent(this);
    } else {
        Node::DisableComponent(this);
    }
}

bool Component::IsActiveAndEnabled() const { return m_enabled && m_node && m_node->m_activeInHierarchy; }

RectTransform* Component::rectTransform() const { return m_node ? m_node->Rect() : nullptr; }

Component::~Component() { MarkDead(); }

// Destruction -----------------------------------------------------------------------------------

CancellationToken Node::DestroyToken() {
    // A dead node gives a token that is already cancelled, so late work does not wait for a signal
    // that has passed.
    if (!IsAlive()) return CancellationToken::Canceled();
    if (!m_destroyState) m_destroyState = std::make_unique<NodeDestroyState>();
    return m_destroyState->source.Token();
}

namespace {
// The engine frees destroyed objects at the end of the frame (or at shutdown): a callback further
// up the stack may still be running inside one of them.
template <class T>
void Free(std::unique_ptr<T> owned) {
    if (Engine* engine = Engine::CurrentOrNull()) engine->KeepUntilFrameEnd(std::move(owned));
}
}  // namespace

// Comes before the callbacks of the destruction. The flag holds UpdateActiveInHierarchy at false,
// so SetActive(true) in an OnDisable cannot wake the node again, and a nested DestroyImmediate on
// a marked node returns at once.
void Node::MarkSubtreeDestroying() {
    m_destroying = true;
    for (auto& c : m_children) c->MarkSubtreeDestroying();
}

void Node::DisableSubtreeForDestroy() {
    std::shared_ptr<ObjectLife> life = Life();
    if (m_activeInHierarchy) {
        // Must be cleared first: DeactivateComponents stops at once while the node is active.
        m_activeInHierarchy = false;
        DeactivateComponents();
    }
    std::vector<Node*> children;
    for (auto& c : m_children) children.push_back(c.get());
    for (Node* c : children) {
        if (!life->alive) return;
        if (OwnsChild(c)) c->DisableSubtreeForDestroy();
    }
}

// OnDestroy goes to components that had their Awake; one that never woke is only marked.
// m_destroyed is set before the call, so a destroy from inside it returns early. The node's token
// is cancelled after its own components and before its children.
void Node::DestroyCallbacksSubtree() {
    std::shared_ptr<ObjectLife> life = Life();
    std::vector<Component*> list;
    for (auto& c : m_components) list.push_back(c.get());
    for (Component* c : list) {
        if (!life->alive) return;
        if (!OwnsComponent(c) || c->m_destroyed) continue;
        c->m_destroyed = true;
        if (c->m_awoken) c->OnDestroy();
    }
    if (!life->alive) return;
    if (m_destroyState) m_destroyState->source.Cancel();
    std::vector<Node*> children;
    for (auto& c : m_children) children.push_back(c.get());
    for (Node* c : children) {
        if (!life->alive) return;
        if (OwnsChild(c)) c->DestroyCallbacksSubtree();
    }
}

void Node::MarkSubtreeDead() {
    for (auto& c : m_components) c->MarkDead();
    for (auto& c : m_children) c->MarkSubtreeDead();
    MarkDead();
}

void DestroyImmediate(Node* node) {
    PLATFORM_REQUIRE_MAIN_THREAD("Node destruction");
    if (IsNull(node) || node->m_destroying) return;
    std::shared_ptr<ObjectLife> life = node->Life();
    // Every OnDisable of the subtree runs before any OnDestroy, so none sees a half-destroyed tree.
    node->MarkSubtreeDestroying();
    node->DisableSubtreeForDestroy();
    // A callback may destroy an ancestor, which finishes this whole subtree in a nested call; life
    // then reads dead and nothing is left to do here.
    if (life->alive) node->DestroyCallbacksSubtree();
    if (!life->alive) return;
    node->MarkSubtreeDead();
    Free(node->DetachFromOwner());
}

void DestroyImmediate(Component* c) {
    PLATFORM_REQUIRE_MAIN_THREAD("Component destruction");
    if (IsNull(c) || c->m_destroyed) return;
    std::shared_ptr<ObjectLife> life = c->Life();
    Node* node = c->m_node;
    Node::DisableComponent(c);
    if (!life->alive || c->m_destroyed) return;  // its OnDisable destroyed it already
    c->m_destroyed = true;
    if (c->m_awoken) c->OnDestroy();
    if (!life->alive) return;  // its OnDestroy destroyed the node
    c->MarkDead();
    // The node must not keep pointing at a rect that is about to be freed.
    if (node->m_rect == c) node->SetRect(nullptr);
    auto& list = node->m_components;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
    if (it == list.end()) return;
    std::unique_ptr<Component> owned = std::move(*it);
    list.erase(it);
    Free(std::move(owned));
}

// Only queues: the node stays in the tree until the engine works off the queue. m_destroyQueued
// keeps a second call from queuing it twice.
void Destroy(Node* node) {
    PLATFORM_REQUIRE_MAIN_THREAD("Node destruction");
    if (IsNull(node) || node->m_destroyQueued) return;
    node->m_destroyQueued = true;
    Engine::Current().QueueDestroy(node);
}

void Destroy(Component* c) {
    PLATFORM_REQUIRE_MAIN_THREAD("Component destruction");
    if (IsNull(c) || c->m_destroyQueued) return;
    c->m_destroyQueued = true;
    Engine::Current().QueueDestroy(c);
}

void DontDestroyOnLoad(Node* node) {
    if (IsNull(node)) return;
    if (node->Parent()) throw InvalidOperationException("DontDestroyOnLoad only works for root nodes: " + node->Name());
    Scene* keep = Engine::Current().Scenes().KeepAliveScene();
    Scene* from = node->GetScene();
    if (from == keep) return;
    // The detach comes before the scene change, because DetachFromOwner looks for a root in the
    // list of its current m_scene.
    auto self = node->DetachFromOwner();
    node->SetSceneRecursive(keep);
    keep->m_roots.push_back(std::move(self));
    // From a scene still being built it wakes with that scene; see SceneManager.
    if (!from || from->IsLoaded()) node->UpdateActiveInHierarchy(true);
}

// Transform -------------------------------------------------------------------------------------

void Node::MarkTransformDirty() {
    // A dirty node has only dirty descendants, so the walk can stop here. EnsureWorld keeps this
    // true by cleaning the parents before the node.
    if (m_worldDirty) return;
    m_worldDirty = true;
    for (auto& c : m_children) c->MarkTransformDirty();
}

glm::vec2 Node::ParentRectSize() const {
    return (m_parent && m_parent->m_rect) ? m_parent->m_rect->rect().size() : glm::vec2(0);
}

namespace {

// glm's constructor takes w first, while QuatFloats stores x, y, z, w.
glm::quat Quat(const QuatFloats& f) { return glm::quat(f.w, f.x, f.y, f.z); }
QuatFloats Floats(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
static_assert(sizeof(glm::mat4) == sizeof(Mat4Floats));
glm::mat4 Mat(const Mat4Floats& f) { return std::bit_cast<glm::mat4>(f); }
Mat4Floats Floats(const glm::mat4& m) { return std::bit_cast<Mat4Floats>(m); }

}  // namespace

void Node::EnsureWorld() {
    if (!m_worldDirty) return;
    if (m_rect) {
        // With a rect, x and y come from its layout and z stays as stored. This must happen before
        // the local matrix is built.
        glm::vec2 xy = m_rect->LocalPivotPosition();
        m_localPosition.x = xy.x;
        m_localPosition.y = xy.y;
    }
    // Scale is applied first, then rotation, then translation. A local position (1, 0, 0) under an
    // unrotated parent at (10, 0, 0) with scale 2 lands at (12, 0, 0).
    glm::mat4 local = glm::translate(glm::mat4(1.0f), m_localPosition) * glm::mat4_cast(Quat(m_localRotation)) *
                      glm::scale(glm::mat4(1.0f), m_localScale);
    if (m_parent) {
        m_parent->EnsureWorld();
        m_localToWorld = Floats(Mat(m_parent->m_localToWorld) * local);
        // Rotations are multiplied apart from the matrix, so scale does not distort what Rotation
        // returns.
        m_worldRotation = Floats(Quat(m_parent->m_worldRotation) * Quat(m_localRotation));
    } else {
        m_localToWorld = Floats(local);
        m_worldRotation = m_localRotation;
    }
    m_worldDirty = false;
}

glm::vec3 Node::LocalPosition() {
    if (m_rect) EnsureWorld();
    return m_localPosition;
}

void Node::SetLocalPosition(const glm::vec3& p) {
    if (m_rect) {
        // The rect is the source for x and y, so it must change too, or the next EnsureWorld would
        // overwrite them with the old place.
        m_rect->m_anchoredPosition = m_rect->AnchoredPositionFor({p.x, p.y});
    }
    m_localPosition = p;
    MarkTransformDirty();
}

void Node::SetLocalRotation(const glm::quat& q) {
    m_localRotation = Floats(glm::normalize(q));
    MarkTransformDirty();
}

glm::quat Node::LocalRotation() const { return Quat(m_localRotation); }
glm::vec3 Node::LocalEulerAngles() const { return QuatToEuler(Quat(m_localRotation)); }
void Node::SetLocalEulerAngles(const glm::vec3& e) { SetLocalRotation(EulerToQuat(e)); }

void Node::SetLocalScale(const glm::vec3& s) {
    m_localScale = s;
    MarkTransformDirty();
}

glm::mat4 Node::LocalToWorldMatrix() {
    EnsureWorld();
    return Mat(m_localToWorld);
}

glm::mat4 Node::WorldToLocalMatrix() { return glm::inverse(LocalToWorldMatrix()); }

glm::vec3 Node::Position() { return glm::vec3(LocalToWorldMatrix()[3]); }

void Node::SetPosition(const glm::vec3& p) {
    if (m_parent) SetLocalPosition(m_parent->InverseTransformPoint(p));
    else SetLocalPosition(p);
}

glm::quat Node::Rotation() {
    EnsureWorld();
    return Quat(m_worldRotation);
}

void Node::SetRotation(const glm::quat& q) {
    // World rotation is parent times local, so local is the parent's inverse times world;
    // rotations do not commute, so the order matters.
    if (m_parent) SetLocalRotation(glm::inverse(m_parent->Rotation()) * q);
    else SetLocalRotation(q);
}

glm::vec3 Node::EulerAngles() { return QuatToEuler(Rotation()); }
void Node::SetEulerAngles(const glm::vec3& e) { SetRotation(EulerToQuat(e)); }

// Multiplies the scales axis by axis and ignores rotation. A child turned 90 degrees about z under
// a parent scaled (2, 1, 1) still reads x as 2, although its x axis lies along the parent's y.
glm::vec3 Node::LossyScale() {
    glm::vec3 s = m_localScale;
    for (Node* n = m_parent; n; n = n->m_parent) s *= n->m_localScale;
    return s;
}

// Multiplying on the right turns the node about its own axes, on the left about the world's.
void Node::Rotate(const glm::vec3& euler, Space relativeTo) {
    glm::quat r = EulerToQuat(euler);
    if (relativeTo == Space::Self) SetLocalRotation(Quat(m_localRotation) * r);
    else SetRotation(r * Rotation());
}

void Node::Rotate(const glm::vec3& axis, float angle, Space relativeTo) {
    // The angle is in degrees; the axis may have any length but zero, as it is normalized.
    glm::quat r = glm::angleAxis(angle * kDeg, glm::normalize(axis));
    if (relativeTo == Space::Self) SetLocalRotation(Quat(m_localRotation) * r);
    else SetRotation(r * Rotation());
}

void Node::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    SetPosition(p);
    SetRotation(q);
}

glm::vec3 Node::Right() { return Rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Node::Up() { return Rotation() * glm::vec3(0, 1, 0); }
glm::vec3 Node::Forward() { return Rotation() * glm::vec3(0, 0, 1); }

// Points take the whole matrix, vectors skip the translation (w is 0) and directions only turn, so
// they keep their length. For an unrotated node at (10, 0, 0) with scale 2, (1, 0, 0) becomes (12,
// 0, 0) as a point, (2, 0, 0) as a vector and (1, 0, 0) as a direction.
glm::vec3 Node::TransformPoint(const glm::vec3& p) { return glm::vec3(LocalToWorldMatrix() * glm::vec4(p, 1)); }
glm::vec3 Node::InverseTransformPoint(const glm::vec3& p) { return glm::vec3(WorldToLocalMatrix() * glm::vec4(p, 1)); }
glm::vec3 Node::TransformDirection(const glm::vec3& d) { return Rotation() * d; }
glm::vec3 Node::InverseTransformDirection(const glm::vec3& d) { return glm::inverse(Rotation()) * d; }
glm::vec3 Node::TransformVector(const glm::vec3& v) { return glm::vec3(LocalToWorldMatrix() * glm::vec4(v, 0)); }
glm::vec3 Node::InverseTransformVector(const glm::vec3& v) { return glm::vec3(WorldToLocalMatrix() * glm::vec4(v, 0)); }

}  // namespace Platform
