#pragma once
#include <memory>
#include <vector>
#include "Work/Scripts/Pattern/3.Chie/Misc/MemoryCard/Scripts/Common/MemoryCardScreenBase.h"

namespace MyProject {
class SetAlphaComponent;
}

namespace MyProject::MemoryCard::MemoryCardAll1 {

// Every card turns face down and the child names them one by one from the left: a cursor marks the
// card asked, each right pick turns it up and moves the cursor on. The choices are the cards'
// pictures in another order. The row's "task_rows" say which task table names the picture sets.
class MemoryCardAll1Controller final : public MemoryCardScreenBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<Platform::Node> m_cursorSpriteRenderer;
    float m_moveCursorDuration = 0.3f;
    Platform::Ease m_moveCursorEase = Platform::Ease::OutSine;
    PLATFORM_FIELDS_BASE(MemoryCardAll1Controller, MemoryCardScreenBase, m_cursorSpriteRenderer, m_moveCursorDuration, m_moveCursorEase)

private:
    struct Context;
    const SetAlphaComponent* CursorMark() const;
    Platform::Task<> OnClickMemoryButton(std::shared_ptr<Context> context);
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int index);
};

}  // namespace MyProject::MemoryCard::MemoryCardAll1
