/*
 * Declares the screen component for a small grid of shape buttons on coloured bases, with its
 * layout settings as serialised fields and its run state kept private.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/SelectColor/Common/SelectColorTable.h"
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/SelectColor/SelectColor6/AnswerButton.h"

namespace MyProject {

// Forward declarations are enough, because these types appear here only behind pointers, and a
// shared_ptr member may name an incomplete type.
class CommonSpriteColorMaster;
class IWorkMixScene;
class WorkVoicePlayer;

namespace SelectColor6 {

// Shape buttons on coloured bases, no two shapes nor two wrong colours alike; the child taps every
// button of the asked colour.
class SelectColor6Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    SelectColor::RowNeeds Needs() const;

    Platform::Ref<AnswerButton> m_answerButtonSource;
    // 3 columns by 2 rows give a default grid of at most 6 places. The serialised values can
    // replace these defaults.
    int m_maxColumn = 3;
    int m_maxRow = 2;
    glm::vec2 m_layoutSpacing{3.6f, 3.6f};
    PLATFORM_FIELDS(SelectColor6Controller, m_answerButtonSource, m_maxColumn, m_maxRow, m_layoutSpacing)

private:
    Platform::Task<> AnswerAsync(int index, AnswerButton* button, const CommonSpriteColorMaster* color, bool isCorrect);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    // Raw pointers: the list does not own the buttons or keep them alive.
    std::vector<AnswerButton*> m_buttons;
    // Empty until an answer set is made, so it must be filled before it is dereferenced.
    std::optional<CorrectIndices> m_correctIndices;
};

}  // namespace SelectColor6
}  // namespace MyProject
