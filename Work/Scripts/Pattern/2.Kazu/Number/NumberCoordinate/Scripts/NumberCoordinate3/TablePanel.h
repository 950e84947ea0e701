/*
 * A table with a single treasure that its owner fills through Setup and then treats as one choice.
 * Setup stores the treasure's two labels; PlayCorrectIncorrect gives the immediate feedback, and
 * PlayCorrectAsync follows for a right answer.
 */
#pragma once
#include <string>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCoordinate/Scripts/Common/NumberCoordinateTable.h"

namespace MyProject {
class IWorkVoicePlayer;
}

namespace MyProject::NumberCoordinate::NumberCoordinate3 {

// One small table with one treasure, tapped as a whole.
class TablePanel final : public Sorvel::CacheableBehaviour {
public:
    // layoutIndex is the treasure's cell, and isPlaySe is handed on to the table build. Both
    // feedback methods rely on the labels found here.
    void Setup(const TableSize& size, const TableIndex& layoutIndex, CoordinateType type, bool isPlaySe);
    void PlayCorrectIncorrect(bool isCorrect);
    // Reads the treasure's position (the row label's voice, the word between, the column label's), then
    // the treasure plays the right feedback.
    Platform::Task<> PlayCorrectAsync(IWorkVoicePlayer* workVoicePlayer, std::vector<std::string> voiceFileNames);
    // Lets the owner choose the picture; Setup only positions the treasure.
    Platform::SpriteRenderer* Treasure() const { return m_treasureSpriteRenderer.Get(); }

private:
    Platform::Ref<Platform::Node> m_offsetTransform;
    Platform::Ref<Platform::SpriteRenderer> m_borderSpriteRendererSource;
    Platform::Ref<Platform::SpriteRenderer> m_treasureSpriteRenderer;
    Platform::Ref<Platform::TextMesh> m_characterTextSource;
    Platform::Ref<TweenCheckmark> m_tweenCheckmark;
    Platform::Ref<HighlightSpriteRenderers> m_highlightSpriteRenderers;
    // Used for both the table and the highlight, so that the two keep the same cell size.
    float m_layoutSpacing = 1.0f;
    std::vector<float> m_offsets;
    std::vector<float> m_scales;
    // Labels of the treasure's column (horizontal) and row (vertical). They are null until Setup,
    // and they are left out of the field list below because they are found at run time.
    Platform::TextMesh* m_horizontalCharacterText = nullptr;
    Platform::TextMesh* m_verticalCharacterText = nullptr;

public:
    PLATFORM_FIELDS(TablePanel, m_offsetTransform, m_borderSpriteRendererSource, m_treasureSpriteRenderer, m_characterTextSource, m_tweenCheckmark,
                    m_highlightSpriteRenderers, m_layoutSpacing, m_offsets, m_scales)
};

}  // namespace MyProject::NumberCoordinate::NumberCoordinate3
