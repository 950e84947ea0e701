#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"

namespace MyProject {
class WorkNumberMemory1Master;
}

namespace MyProject::NumberMemory::NumberMemory1 {

// A row of digits stays up until the child taps the memory button; then the digits turn into "_" and,
// after the row's pause, number buttons come up. The child taps the vanished digits from the left: a
// right tap brings its digit back in red, a wrong one is a miss. The task ends with the whole row back.
class NumberMemory1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // MasterDataException naming the table and the row for a row the screen cannot play: no digit to
    // remember, a negative pause, no number but 0 for the first digit, a number twice (a tap is judged by
    // its number), a number without a voice, or more buttons than there are button colours.
    static void CheckRows(const std::string& table, const std::vector<WorkNumberMemory1Master>& rows);
    // The digits to remember, left to right, through the scene's value picker; the first is never 0.
    static std::vector<int> DrawDigits(const WorkNumberMemory1Master& row);

private:
    struct Context;
    Platform::Task<> RememberedAsync(std::shared_ptr<Context> context);
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int index);

    Platform::Ref<ButtonEvent> m_memoryButton;
    Platform::Ref<Platform::TextMesh> m_numberTextSource;
    Platform::Ref<NumberButton> m_numberButtonSource;
    Platform::Ref<Platform::Node> m_memoryButtonBase;
    Platform::Ref<Platform::Node> m_numberButtonBase;
    float m_numberTextLayoutSpacing = 1.6f;
    float m_numberButtonLayoutSpacing = 2.0f;
    PLATFORM_FIELDS(NumberMemory1Controller, m_memoryButton, m_numberTextSource, m_numberButtonSource, m_memoryButtonBase, m_numberButtonBase,
                    m_numberTextLayoutSpacing, m_numberButtonLayoutSpacing)
};

}  // namespace MyProject::NumberMemory::NumberMemory1
