/*
 * Builds and caches a canvas element's mesh, decides whether a screen point may hit it, and fades
 * its tint. Colour changes only mark the mesh stale; the next Mesh() call rebuilds it. The tint is
 * kept out of the vertices, so a fade causes no rebuild. CrossFadeColor starts a fade and
 * registers the graphic with the CanvasSystem, and AdvanceFade then moves it on until it returns
 * false.
 */
#include "Platform/UI/Graphic.h"

#include <algorithm>
#include "Platform/Core/Node.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Material.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/CanvasSystem.h"
#include "Platform/UI/LayoutRebuilder.h"
#include "Platform/UI/RectTransformUtility.h"

namespace Platform {

namespace {
// A shift of x or y counts as a change too, since vertices are placed from the rect's edges.
bool SameRect(const Rect& a, const Rect& b) { return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height; }
}  // namespace

Graphic::~Graphic() = default;

void Graphic::SetColor(const Color& c) {
    if (c == m_color) return;
    m_color = c;
    SetVerticesDirty();
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) { m_material.Set("", std::move(material)); }

Canvas* Graphic::canvas() const {
    for (Node* n = GetNode(); n; n = n->Parent())
        for (auto* c : n->GetComponents<Canvas>())
            if (c->IsActiveAndEnabled()) return c;
    return nullptr;
}

void Graphic::SetLayoutDirty() {
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

// Walks from the graphic's node towards the root until a group or filter refuses the point. Rect,
// padding and raycastTarget are not tested here, so that is left to the caller.
bool Graphic::Raycast(glm::vec2 screenPoint, const Camera* eventCamera) {
    if (!IsActiveAndEnabled()) return false;
    bool groupsIgnored = false;
    for (Node* n = GetNode(); n; n = n->Parent()) {
        bool overrideCanvas = false, groupIgnoresParents = false;
        for (auto& c : n->Components()) {
            if (!c->IsActiveAndEnabled()) continue;
            if (auto* canvas = dynamic_cast<Canvas*>(c.get())) {
                // Only noted here, so groups and filters on the canvas's own node are still asked
                // before the walk stops.
                overrideCanvas = overrideCanvas || canvas->overrideSorting();
                continue;
            }
            if (auto* group = dynamic_cast<CanvasGroup*>(c.get())) {
                if (groupsIgnored) continue;
                if (!group->blocksRaycasts()) return false;
                groupIgnoresParents = groupIgnoresParents || group->ignoreParentGroups();
                continue;
            }
            if (auto* filter = dynamic_cast<ICanvasRaycastFilter*>(c.get()))
                if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
        }
        // Applied after the node's last component, so the order of groups on one node does not
        // matter. If a panel's group ignores its parents, a group above it with blocksRaycasts off
        // no longer refuses the point, but filters above still can.
        groupsIgnored = groupsIgnored || groupIgnoresParents;
        // An overriding canvas draws apart from what is above it, so masks above do not cut it.
        if (overrideCanvas) break;
    }
    return true;
}

Rect Graphic::GetPixelAdjustedRect() const {
    RectTransform* rt = rectTransform();
    return rt ? rt->rect() : Rect{};
}

void Graphic::SetCanvasRendererColor(const Color& c) {
    m_tint = c;
    // Without this, a running fade would overwrite the new tint at its next step.
    m_fading = false;
}

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
    if (!useRGB && !useAlpha) return;
    Color to = target;
    // Channels left out keep their current tint: with tint (1, 0.5, 0.5, 1), an alpha-only fade to
    // 0 aims at (1, 0.5, 0.5, 0).
    if (!useRGB) to = Color(m_tint.r, m_tint.g, m_tint.b, target.a);
    if (!useAlpha) to.a = m_tint.a;
    // Also keeps a zero duration away from the division in AdvanceFade.
    if (duration <= 0 || !GetNode() || !GetNode()->ActiveInHierarchy()) {
        SetCanvasRendererColor(to);
        return;
    }
    // Starting from the current tint lets a new fade take over from an unfinished one without a
    // jump.
    m_fadeFrom = m_tint;
    m_fadeTo = to;
    m_fadeElapsed = 0;
    m_fadeDuration = duration;
    m_fadeIgnoreTimeScale = ignoreTimeScale;
    m_fading = true;
    Engine::Current().GetSystem<CanvasSystem>().AddFading(this);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    CrossFadeColor(Color(1, 1, 1, alpha), duration, ignoreTimeScale, true, false);
}

bool Graphic::AdvanceFade(float deltaTime, float unscaledDeltaTime) {
    if (!m_fading) return false;
    m_fadeElapsed += m_fadeIgnoreTimeScale ? unscaledDeltaTime : deltaTime;
    // With a duration of 0.2, 0.05 elapsed gives 0.25; a long frame reaching 0.3 is held at 1 and
    // ends the fade.
    const float t = std::clamp(m_fadeElapsed / m_fadeDuration, 0.0f, 1.0f);
    m_tint = Color::LerpUnclamped(m_fadeFrom, m_fadeTo, t);
    if (t >= 1.0f) m_fading = false;
    return m_fading;
}

const VertexHelper& Graphic::Mesh() {
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    if (m_verticesDirty || !SameRect(r, m_meshRect)) {
        m_meshRect = r;
        // Cleared before populating, so a SetVerticesDirty call made during the build still
        // triggers another one.
        m_verticesDirty = false;
        m_mesh.Clear();
        OnPopulateMesh(m_mesh);
        // Modifiers run only during a rebuild, so a changed modifier setting needs the graphic
        // marked dirty to show.
        for (auto& c : GetNode()->Components()) {
            if (!c->IsActiveAndEnabled()) continue;
            if (auto* modifier = dynamic_cast<IMeshModifier*>(c.get())) modifier->ModifyMesh(m_mesh);
        }
    }
    return m_mesh;
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    Rect r = GetPixelAdjustedRect();
    Color32 c = Color32::FromColor(m_color);
    vh.AddVert({r.xMin(), r.yMin(), 0}, c, {0, 0});
    vh.AddVert({r.xMin(), r.yMax(), 0}, c, {0, 1});
    vh.AddVert({r.xMax(), r.yMax(), 0}, c, {1, 1});
    vh.AddVert({r.xMax(), r.yMin(), 0}, c, {1, 0});
    // Indices are absolute, so these rely on vh arriving empty, as Mesh() ensures.
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

void Graphic::OnEnable() {
    m_verticesDirty = true;
    SetLayoutDirty();
}

void Graphic::OnDisable() {
    m_depth = -1;
    SetLayoutDirty();
}

void Graphic::VisitFields(FieldVisitor& v) {
    v.Visit("m_material", ValueOf(m_material));
    v.Visit("m_color", ValueOf(m_color));
    v.Visit("m_raycastTarget", ValueOf(m_raycastTarget));
    v.Visit("m_raycastPadding", ValueOf(m_raycastPadding));
    // A visitor may write the fields directly, bypassing SetColor.
    m_verticesDirty = true;
}

}  // namespace Platform
