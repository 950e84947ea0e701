/*
 * Scripts user input for tests by turning taps, drags, keys and text into input events scheduled
 * on the UIEventDriver. Calls return at once and the events play in later frames, with frame 0
 * being the next one; Pending tells whether some are still waiting. Node-based helpers first turn
 * the node into a screen point, then share the point-based ones. Events for the same frame are
 * scheduled in the order they should be handled.
 */
#include "Platform/UI/UITestInput.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/UI/CanvasSystem.h"
#include "Platform/UI/RectTransformUtility.h"
#include "Platform/UI/UIEventDriver.h"

namespace Platform::UITestInput {

namespace {

UIEventDriver& Driver() {
    // Ensure may return null, which is reported here as an exception, so the helpers that schedule
    // events can use the reference unchecked.
    UIEventDriver* d = UIEventDriver::Ensure();
    if (!d) throw InvalidOperationException("UITestInput needs a running engine.");
    return *d;
}

void Pointer(InputEvent::Type type, glm::vec2 screen, int pointerId, int frame) {
    InputEvent e;
    e.type = type;
    e.pointerId = pointerId;
    e.button = 0;
    e.position = screen;
    Driver().Schedule(frame, std::move(e));
}

Node* Require(Node* node) {
    if (!node) throw ArgumentNullException("node");
    return node;
}

}  // namespace

// Searches scene by scene and root by root, and the first match wins. A name with a slash is a
// path that must begin at a root: "Canvas/Panel/Ok" looks for a root named "Canvas" and then for
// "Panel/Ok" below it. Returns null when nothing matches.
Node* Find(std::string_view nameOrPath) {
    const bool isPath = nameOrPath.find('/') != std::string_view::npos;
    for (Scene* scene : Engine::Current().Scenes().AllScenes())
        for (Node* root : scene->GetRootNodes()) {
            if (isPath) {
                const size_t slash = nameOrPath.find('/');
                if (root->Name() != nameOrPath.substr(0, slash)) continue;
                // A match that is inactive does not end the search; another root of the same name
                // may hold an active one.
                if (Node* n = root->Find(nameOrPath.substr(slash + 1)); n && n->ActiveInHierarchy()) return n;
                continue;
            }
            Node* found = nullptr;
            root->VisitDepthFirst(false, [&](const Node& n) {
                if (n.Name() != nameOrPath) return false;
                found = const_cast<Node*>(&n);
                return true;
            });
            if (found) return found;
        }
    return nullptr;
}

glm::vec2 ScreenPosition(Node* node) {
    Require(node);
    // Canvases made this frame are sized and laid out only before they draw; measure them as drawn.
    if (CanvasSystem* canvases = CanvasSystem::Get(); canvases && !canvases->IsRebuildingLayout()) canvases->UpdateCanvases();
    return RectTransformUtility::ScreenCenter(node);
}

// The position is taken now, not when the events play, so a node that moves in between is not
// followed.
void Tap(Node* node, int pointerId) { TapAt(ScreenPosition(node), pointerId); }

void Tap(std::string_view nameOrPath, int pointerId) {
    Node* node = Find(nameOrPath);
    if (!node) throw InvalidOperationException("UITestInput::Tap: no active node '" + std::string(nameOrPath) + "'");
    Tap(node, pointerId);
}

void TapAt(glm::vec2 screen, int pointerId) {
    // Both events fall in the same frame, and the press has to be scheduled before the release.
    Press(screen, pointerId, 0);
    Release(screen, pointerId, 0);
}

void Hold(Node* node, int frames, int pointerId) {
    const glm::vec2 p = ScreenPosition(node);
    Press(p, pointerId, 0);
    Release(p, pointerId, frames);
}

void Press(glm::vec2 screen, int pointerId, int frame) { Pointer(InputEvent::Type::PointerDown, screen, pointerId, frame); }
void MoveTo(glm::vec2 screen, int pointerId, int frame) { Pointer(InputEvent::Type::PointerMove, screen, pointerId, frame); }
void Release(glm::vec2 screen, int pointerId, int frame) { Pointer(InputEvent::Type::PointerUp, screen, pointerId, frame); }

void DragScreen(glm::vec2 from, glm::vec2 to, int frames, int pointerId) {
    // At least one step, which avoids a division by zero and makes sure that the pointer moves
    // before it is released.
    if (frames < 1) frames = 1;
    Press(from, pointerId, 0);
    // From x = 0 to 100 in 4 frames, the moves land on 25, 50, 75 and 100 in frames 1 to 4. The
    // release shares the last frame, after its move.
    for (int k = 1; k <= frames; ++k) MoveTo(from + (to - from) * (static_cast<float>(k) / frames), pointerId, k);
    Release(to, pointerId, frames);
}

void Drag(Node* node, glm::vec2 from, glm::vec2 to, int frames, int pointerId) {
    // Here from and to are offsets from the node's centre in screen units, not positions.
    const glm::vec2 centre = ScreenPosition(node);
    DragScreen(centre + from, centre + to, frames, pointerId);
}

void DragTo(Node* from, Node* to, int frames, int pointerId) { DragScreen(ScreenPosition(from), ScreenPosition(to), frames, pointerId); }

void Scroll(Node* node, glm::vec2 delta) {
    const glm::vec2 p = ScreenPosition(node);
    // The scroll event below is given no position, so the mouse is first moved over the node.
    Pointer(InputEvent::Type::PointerMove, p, kMousePointerId, 0);
    InputEvent e;
    e.type = InputEvent::Type::Scroll;
    e.pointerId = kMousePointerId;
    e.delta = delta;
    Driver().Schedule(0, std::move(e));
}

void KeyDown(KeyCode key, int frame) {
    InputEvent e;
    e.type = InputEvent::Type::KeyDown;
    e.key = key;
    Driver().Schedule(frame, std::move(e));
}

void KeyUp(KeyCode key, int frame) {
    InputEvent e;
    e.type = InputEvent::Type::KeyUp;
    e.key = key;
    Driver().Schedule(frame, std::move(e));
}

void PressKey(KeyCode key, int frame) {
    // Down and up share one frame; for a key held longer, call KeyDown and KeyUp with different
    // frames.
    KeyDown(key, frame);
    KeyUp(key, frame);
}

void TypeText(std::string text, int frame) {
    InputEvent e;
    // The whole string arrives as one event, not one per character.
    e.type = InputEvent::Type::TextInput;
    e.text = std::move(text);
    Driver().Schedule(frame, std::move(e));
}

void Compose(std::string text, int cursor, int selectionLength, int frame) {
    InputEvent e;
    e.type = InputEvent::Type::TextEditing;
    e.text = std::move(text);
    e.editStart = cursor;
    e.editLength = selectionLength;
    Driver().Schedule(frame, std::move(e));
}

void PlayAs(std::optional<PointerDevice> device) { Driver().RouteThroughDevice(device); }

bool Pending() {
    UIEventDriver* d = UIEventDriver::Get();
    // With no driver there is nothing waiting, so this returns false where the scheduling helpers
    // would throw.
    return d && d->HasScript();
}

}  // namespace Platform::UITestInput
