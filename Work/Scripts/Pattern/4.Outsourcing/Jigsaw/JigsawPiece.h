#pragma once
#include <functional>
#include <string>
#include <glm/vec2.hpp>
#include "Platform/Core/Component.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tween/Tween.h"

namespace MyProject::Jigsaw {

// One tile of a template jigsaw: its picture and collider sit on the same node; it locks for good once
// released near its place.
class JigsawPiece final : public Platform::Component {
public:
    static constexpr float completeDistance = 2.0f;

    // Locks the tile when its local (x, y) lies less than completeDistance from CorrectPosition: drawn
    // below every loose tile, eased onto its place, the sound played and onComplete called.
    void TryToComplete(const std::string& audioClip, const std::function<void()>& onComplete);

    bool IsCompleted() const { return isCompleted; }
    int SortingOrder() const;
    void SetSortingOrder(int order);

    void OnDestroy() override { m_tween.Kill(); }

    glm::vec2 CorrectPosition{0.0f};
    bool isCompleted = false;

private:
    Platform::Tween m_tween;

public:
    PLATFORM_FIELDS(JigsawPiece, CorrectPosition)
};

}  // namespace MyProject::Jigsaw
