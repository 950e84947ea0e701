/*
 * Turns a motion row into a running endless tween. Create looks the row's tag up in one table,
 * makes the matching handle and gives it the row; Run later reads the end value and duration from
 * that row and starts the tween on the component's node. The four back-and-forth motions share one
 * sequence builder and differ only in their end values and in the property they move, while the
 * restarting rotation builds its own tween.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SameMove/Scripts/Common/MoveHandle.h"

#include <functional>
#include "Platform/Core/Component.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SameMove/Master/Generated/Scripts/Runtime/WorkSameMove1Masters.h"

namespace MyProject::SameMove {

namespace {

using Leg = std::function<Platform::Tween(Platform::Node*, float end, float duration)>;

// Two legs, each out to its end and back (out-cubic each way), one after the other without end.
void RunYoyo(const IMoveHandle& handle, Platform::Component* component, float first, float second, const Leg& leg) {
    const WorkSameMove1PatternMaster* row = handle.PatternMaster();
    Platform::Node* node = component ? component->GetNode() : nullptr;
    // Without a row or a node nothing is started and nothing is reported.
    if (!row || !node) return;
    // Each leg's two yoyo loops bring the node back to where it began, so the second leg and every
    // restart begin from the same pose without a jump. A duration of 1 makes a cycle of four
    // seconds.
    Platform::Sequence::Create()
        .Append(leg(node, first, row->Duration()).SetEase(Platform::Ease::OutCubic).SetLoops(2, Platform::LoopType::Yoyo))
        .Append(leg(node, second, row->Duration()).SetEase(Platform::Ease::OutCubic).SetLoops(2, Platform::LoopType::Yoyo))
        .SetLoops(-1, Platform::LoopType::Restart)
        .SetUpdate(true)
        .SetLink(node);
}

}  // namespace

void MoveXYoyoHandle::Run(Platform::Component* component) const {
    // The 0 only keeps a missing row from being read; RunYoyo then returns before using it.
    const float e = PatternMaster() ? PatternMaster()->EndValue() : 0.0f;
    RunYoyo(*this, component, e, -e, [](Platform::Node* node, float end, float d) { return Platform::DOLocalMoveX(node, end, d); });
}

void MoveYYoyoHandle::Run(Platform::Component* component) const {
    const float e = PatternMaster() ? PatternMaster()->EndValue() : 0.0f;
    RunYoyo(*this, component, e, -e, [](Platform::Node* node, float end, float d) { return Platform::DOLocalMoveY(node, end, d); });
}

void RotateYoyoHandle::Run(Platform::Component* component) const {
    const float e = PatternMaster() ? PatternMaster()->EndValue() : 0.0f;
    RunYoyo(*this, component, e, -e, [](Platform::Node* node, float end, float d) { return Platform::DOLocalRotateZ(node, end, d); });
}

void ScaleYoyoHandle::Run(Platform::Component* component) const {
    const float e = PatternMaster() ? PatternMaster()->EndValue() : 0.0f;
    // Scale swings around 1 rather than 0: an end value of 0.2 shrinks to 0.8, then grows to 1.2.
    RunYoyo(*this, component, 1.0f - e, 1.0f + e, [](Platform::Node* node, float end, float d) { return Platform::DOScale(node, end, d); });
}

void RotateRestartHandle::Run(Platform::Component* component) const {
    const WorkSameMove1PatternMaster* row = PatternMaster();
    Platform::Node* node = component ? component->GetNode() : nullptr;
    if (!row || !node) return;
    // FastBeyond360 keeps the full angle instead of taking the short way, so 720 makes two turns
    // per loop. Linear easing keeps the speed even across the restart; an end value that is no
    // multiple of 360 shows a jump there.
    Platform::DOLocalRotateZ(node, row->EndValue(), row->Duration(), Platform::RotateMode::FastBeyond360)
        .SetEase(Platform::Ease::Linear)
        .SetLoops(-1, Platform::LoopType::Restart)
        .SetUpdate(true)
        .SetLink(node);
}

namespace MoveHandleCreator {

namespace {
// Gives every handle class a maker of the same signature, so that plain function pointers can fill
// the table below.
template <class Handle>
std::unique_ptr<IMoveHandle> Make() {
    return std::make_unique<Handle>();
}
struct Kind {
    const char* tag;
    std::unique_ptr<IMoveHandle> (*make)();
};
// Create and IsKnownTag both read this table, so an entry added here is at once creatable and
// accepted as known. Tags are compared exactly, case included.
constexpr Kind KINDS[] = {
    {"rotate_restart", &Make<RotateRestartHandle>}, {"rotate_yoyo", &Make<RotateYoyoHandle>}, {"scale_yoyo", &Make<ScaleYoyoHandle>},
    {"move_x_yoyo", &Make<MoveXYoyoHandle>},        {"move_y_yoyo", &Make<MoveYYoyoHandle>},
};
}  // namespace

std::unique_ptr<IMoveHandle> Create(const WorkSameMove1PatternMaster& row) {
    for (const Kind& kind : KINDS) {
        if (row.MoveTag() != kind.tag) continue;
        std::unique_ptr<IMoveHandle> handle = kind.make();
        // The handle keeps the pointer, not a copy, so the row must outlive it.
        handle->SetPatternMaster(&row);
        return handle;
    }
    throw Platform::ArgumentOutOfRangeException("motion tag \"" + row.MoveTag() + "\"");
}

bool IsKnownTag(const std::string& tag) {
    for (const Kind& kind : KINDS)
        if (tag == kind.tag) return true;
    return false;
}

}  // namespace MoveHandleCreator

}  // namespace MyProject::SameMove
