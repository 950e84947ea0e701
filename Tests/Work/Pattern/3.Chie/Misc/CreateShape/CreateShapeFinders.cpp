#include "Tests/Work/Pattern/3.Chie/Misc/CreateShape/CreateShapeFinders.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <glm/geometric.hpp>
#include "Platform/Core/Node.h"
#include "Platform/Physics/PolygonCollider2D.h"
#include "Platform/Render/Camera.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/CreateShape/Scripts/Common/EnclosingShape.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/CreateShape/Scripts/Common/ShapeVertex.h"

namespace MyProject::CreateShapeFinders {

namespace {
using CreateShape::ShapeVertexBounds;

constexpr float kMargin = 0.2f;
constexpr float kPi = 3.14159265f;

bool Reachable(const std::vector<glm::vec2>& corners) {
    return std::all_of(corners.begin(), corners.end(), [](glm::vec2 c) {
        return c.x >= ShapeVertexBounds::LEFT_BOTTOM.x && c.x <= ShapeVertexBounds::RIGHT_TOP.x && c.y >= ShapeVertexBounds::LEFT_BOTTOM.y &&
               c.y <= ShapeVertexBounds::RIGHT_TOP.y;
    });
}

// The outline's box in a frame turned by `turn`, grown by the margin: its low and high corners there.
std::pair<glm::vec2, glm::vec2> TurnedBox(std::span<const glm::vec2> outline, glm::vec2 u, glm::vec2 v) {
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (glm::vec2 p : outline) {
        const glm::vec2 q(glm::dot(p, u), glm::dot(p, v));
        lo = glm::min(lo, q);
        hi = glm::max(hi, q);
    }
    return {lo - kMargin, hi + kMargin};
}

Platform::Node* Handle(CreateShape::ShapeVertex* v) { return v->GetNode(); }

std::vector<CreateShape::ShapeVertex*> Handles(Platform::Node* task) {
    std::vector<CreateShape::ShapeVertex*> out;
    for (auto* v : task->GetComponentsInChildren<CreateShape::ShapeVertex>(false))
        if (v->GetNode()->ActiveInHierarchy()) out.push_back(v);
    return out;
}

std::vector<glm::vec2> Outline(Platform::Node* task) {
    std::vector<glm::vec2> out;
    Platform::Node* sprite = task->Find("Shape/Sprite");
    auto* collider = sprite ? sprite->GetComponent<Platform::PolygonCollider2D>() : nullptr;
    if (!collider || collider->pathCount() == 0) return out;
    for (glm::vec2 p : collider->points()) {
        const glm::vec3 w = sprite->TransformPoint({p, 0.0f});
        out.emplace_back(w.x, w.y);
    }
    return out;
}

// World places: the handles are held on the screen in world units, wherever the host sets the task.
glm::vec2 At(CreateShape::ShapeVertex* v) {
    const glm::vec3 p = Handle(v)->Position();
    return {p.x, p.y};
}

// A press on the handle's centre, moved in steps to `to` and lifted there.
void Drag(WorkPlayerSupport::WorkPlayer& player, glm::vec2 from, glm::vec2 to) {
    const Platform::Camera* camera = Platform::Camera::main();
    std::vector<glm::vec2> stroke;
    for (int k = 0; k <= 12; ++k) {
        const glm::vec2 w = from + (to - from) * (static_cast<float>(k) / 12.0f);
        stroke.push_back(glm::vec2(camera->WorldToScreenPoint({w, 0.0f})));
    }
    player.DrawStrokes({stroke});
    player.Step(2);
}

bool Stacked(const std::vector<CreateShape::ShapeVertex*>& handles, size_t i) {
    for (size_t j = 0; j < handles.size(); ++j)
        if (j != i && glm::distance(At(handles[i]), At(handles[j])) < 0.3f) return true;
    return false;
}
}  // namespace

std::vector<glm::vec2> EnclosingCorners(std::span<const glm::vec2> outline, int corners) {
    const auto holds = [&](const std::vector<glm::vec2>& c) {
        if (!Reachable(c)) return false;
        if (corners == 3) return CreateShape::Triangle(c).IsInside(outline);
        return CreateShape::Quadrilateral(c).IsInside(outline);
    };
    for (int degrees = 0; degrees < 360; degrees += 15) {
        const float a = static_cast<float>(degrees) * kPi / 180.0f;
        const glm::vec2 u(std::cos(a), std::sin(a)), v(-u.y, u.x);
        const auto [lo, hi] = TurnedBox(outline, u, v);
        const auto back = [&](float x, float y) { return u * x + v * y; };
        const float w = hi.x - lo.x, h = hi.y - lo.y, cx = (lo.x + hi.x) * 0.5f;
        if (corners == 4) {
            std::vector<glm::vec2> c{back(lo.x, lo.y), back(hi.x, lo.y), back(hi.x, hi.y), back(lo.x, hi.y)};
            if (holds(c)) return c;
            continue;
        }
        // Sides of slope s through the box's top corners, the base along its bottom.
        for (float s = 0.3f; s <= 3.0f; s += 0.1f) {
            std::vector<glm::vec2> c{back(lo.x - h / s, lo.y), back(hi.x + h / s, lo.y), back(cx, hi.y + s * w * 0.5f)};
            if (holds(c)) return c;
        }
    }
    return {};
}

WorkPlayerSupport::AnswerFinder DragCornersAroundPicture() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        if (!task || !Platform::Camera::main()) return false;
        std::vector<CreateShape::ShapeVertex*> handles = Handles(task);
        if (handles.size() < 3) return false;
        // The stack: where two handles lie on each other (the first handle once none do).
        size_t first = 0;
        for (size_t i = 0; i < handles.size(); ++i)
            if (Stacked(handles, i)) {
                first = i;
                break;
            }
        const glm::vec2 start = At(handles[first]);
        if (!isRight) {
            // Off the stack, upwards: with the rest still stacked the shape has no inside.
            Drag(player, start, start + glm::vec2(0.0f, 0.9f));
            return true;
        }
        const std::vector<glm::vec2> corners = EnclosingCorners(Outline(task), static_cast<int>(handles.size()));
        if (corners.empty()) return false;
        // A press on a stack takes whichever handle is hit first, so the handles are spread along the
        // bottom towards the middle before each is placed by its order.
        const glm::vec2 step(start.x > 0.0f ? -0.9f : 0.9f, 0.0f);
        for (size_t k = 1; k <= handles.size(); ++k) {
            size_t i = 0;
            while (i < handles.size() && !Stacked(handles, i)) ++i;
            if (i == handles.size()) break;
            Drag(player, At(handles[i]), start + step * static_cast<float>(k));
        }
        for (size_t i = 0; i < handles.size(); ++i) Drag(player, At(handles[i]), corners[i]);
        return true;
    };
    finder.wrongTaken = [](Platform::Node*) { return true; };
    return finder;
}

}  // namespace MyProject::CreateShapeFinders

// The controller class this finder answers in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"CreateShape1Controller", {&CreateShapeFinders::DragCornersAroundPicture, WorkResult::AllCorrect}},
};
}  // namespace
}  // namespace MyProject
