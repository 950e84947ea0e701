#pragma once
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDecompose/Scripts/NumberDecompose1/AnswerButton.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::NumberDecompose::NumberDecompose1 {

// The answer row offered beside the right split (a, b): one picture moved across, never a row with a
// negative part, its side at random when both parts allow it.
std::pair<int, int> WrongSplit(int leftNumber, int rightNumber);

// A scattered group of one thing in two colours and two answer rows; the row that splits the group
// by colour is tapped, then the group lines up like the row and both colours are counted.
class NumberDecompose1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // Pairs of catalogue ids of one thing in two colours.
    static const std::array<std::pair<const char*, const char*>, 15> COMMON_SPRITE_IDS;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    struct AnswerContext {
        int leftNumber = 0;
        int rightNumber = 0;
        std::vector<SpriteButtonWithNumberSimple*> firstColour;
        std::vector<SpriteButtonWithNumberSimple*> secondColour;
        std::vector<glm::vec2> rowPlaces;
        IWorkMixScene* workMixScene = nullptr;
        std::string andVoice;  // the row's "and_voice"
    };
    Platform::Task<> AnswerAsync(std::shared_ptr<AnswerContext> context, AnswerButton* row, int left, int right);

    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    std::vector<Platform::Ref<AnswerButton>> m_answerButtons;
    glm::vec2 m_sampleSpriteButtonLayoutSpacing{0.5f, 0.75f};
    float m_choiceSpriteButtonLayoutSpacing = 1.0f;
    int m_maxColumn = 10;
    int m_maxRow = 2;
    PLATFORM_FIELDS(NumberDecompose1Controller, m_spriteButtonSource, m_answerButtons, m_sampleSpriteButtonLayoutSpacing, m_choiceSpriteButtonLayoutSpacing, m_maxColumn, m_maxRow)
};

}  // namespace MyProject::NumberDecompose::NumberDecompose1
