#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <glm/vec2.hpp>
#include "Platform/App/InputEvents.h"

namespace Platform {

class Node;

// Input for tests and automatic play: pointer, key and text events pushed as if they came from the
// device, at a node's position on screen. Events for the next frame go straight into the input queue;
// those of later frames are queued at the end of the frame before. A call made between frames acts
// on the next Step(); one made during a frame on the frame after it.
namespace UITestInput {

// The first active node of that name (or "a/b/c" path from a root) in the loaded scenes; nullptr when none.
Node* Find(std::string_view nameOrPath);
// The centre of a node on screen: its rect through its canvas, or its position through the main camera.
glm::vec2 ScreenPosition(Node* node);

// Down and up at the node (or point) within the next frame.
void Tap(Node* node, int pointerId = 0);
void Tap(std::string_view nameOrPath, int pointerId = 0);
void TapAt(glm::vec2 screen, int pointerId = 0);
// Down in the next frame; up `frames` frames later.
void Hold(Node* node, int frames, int pointerId = 0);

void Press(glm::vec2 screen, int pointerId = 0, int frame = 0);
void MoveTo(glm::vec2 screen, int pointerId = 0, int frame = 0);
void Release(glm::vec2 screen, int pointerId = 0, int frame = 0);

// Presses at the node's centre plus `from` (screen pixels), moves in even steps over `frames` frames
// to the centre plus `to` and releases there: frames + 1 steps in all.
void Drag(Node* node, glm::vec2 from, glm::vec2 to, int frames, int pointerId = 0);
void DragScreen(glm::vec2 from, glm::vec2 to, int frames, int pointerId = 0);
// From one node's centre to another's, for drag and drop.
void DragTo(Node* from, Node* to, int frames, int pointerId = 0);

// The mouse moves to the node and the wheel turns by delta steps (y up).
void Scroll(Node* node, glm::vec2 delta);

void KeyDown(KeyCode key, int frame = 0);
void KeyUp(KeyCode key, int frame = 0);
// A key pressed and released within one frame.
void PressKey(KeyCode key, int frame = 0);
// Committed text, as the text input of the window delivers it.
void TypeText(std::string text, int frame = 0);
// An input method's composition in progress (empty text ends it).
void Compose(std::string text, int cursor = 0, int selectionLength = 0, int frame = 0);

// From now on this engine's scripted input goes through SDL's queue and the app's own translation, as
// a mouse (pointer 0 is its left button) or a touch screen sends it, at the screen's size; nullopt:
// straight into the input queue.
void PlayAs(std::optional<PointerDevice> device);

// Whether scripted events of later frames are still waiting.
bool Pending();

}  // namespace UITestInput

}  // namespace Platform
