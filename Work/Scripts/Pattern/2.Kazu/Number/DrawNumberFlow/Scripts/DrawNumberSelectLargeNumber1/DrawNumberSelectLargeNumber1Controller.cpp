/*
 * Puts a random handful of a task row's numbers on coloured buttons and hands the largest or
 * smallest of them to the drawing component as the number to write. SetupAsync draws the numbers,
 * builds the buttons and remembers the answer; PlayCorrectAsync goes along as a callback and later
 * marks and reads that answer. The buttons stand in the same order as the drawn numbers, so an
 * index found in one list holds in the other.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/DrawNumberFlow/Scripts/DrawNumberSelectLargeNumber1/DrawNumberSelectLargeNumber1Controller.h"
#include <algorithm>
#include <string>
#include <utility>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/Data/UsedDatas/UsedDatas.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/DrawNumberFlow/Master/Generated/WorkNumberDrawNumberMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/DrawNumberFlow/Scripts/Common/DrawNumberRows.h"

namespace MyProject::DrawNumberSelectLargeNumber1 {

PLATFORM_REGISTER_COMPONENT(NumberButtonSimple, DrawNumberNumberButtonSimple);
PLATFORM_REGISTER_COMPONENT(DrawNumberSelectLargeNumber1Controller, DrawNumberSelectLargeNumber1Controller);

namespace Seq = Sorvel::EnumerableExtensionMethods;

// The click handler is taken by value and moved on, so the button ends up owning whatever the
// handler captured.
void NumberButtonSimple::Setup(int number, const Platform::Color& color, std::function<void()> onClick) {
    m_button->SetOnClick(std::move(onClick));
    m_backgroundSpriteRenderer->SetColor(color);
    m_numberText->SetText(std::to_string(number));
}

Platform::Task<> DrawNumberSelectLargeNumber1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Copied into a member because the tap handlers and PlayCorrectAsync use it after this method
    // has finished.
    m_setupData = std::make_shared<WorkMixPatternSetupData>(setupData);
    const WorkNumberDrawNumberSelectLargeNumberMaster& row = DrawNumberFlow::TaskRow<WorkNumberDrawNumberSelectLargeNumberMaster>(setupData);

    const int count = UsedValuesStatic::Get(row.Counts());
    // Shuffling first and cutting afterwards makes the kept numbers a random choice. A row of 1,
    // 3, 5, 8 shuffled to 5, 1, 8, 3 with a count of 3 keeps 5, 1, 8. A count above the row's size
    // keeps the whole row.
    std::vector<int> numbers = Seq::ShuffleSafe(row.Numbers());
    numbers.resize(std::min(numbers.size(), static_cast<size_t>(count)));
    const bool isLarge = IsLarge(setupData.TaskId());
    // Taken from the kept numbers, not from the row: of 5, 1, 8 the largest is 8, at index 2. Were
    // a number to occur twice, the index would be that of its first button.
    m_correctNumber = Seq::MaxOrMin(numbers, isLarge);
    m_correctIndex = static_cast<size_t>(std::find(numbers.begin(), numbers.end(), m_correctNumber) - numbers.begin());

    const CommonLayoutMaster* layout = CommonLayoutLoaderStatic::Load(static_cast<int>(numbers.size()), m_maxColumnRowData);
    // Tested before the layout is used for the positions below; the message names the task table
    // and the count that has no layout.
    if (!layout) throw Platform::InvalidOperationException(setupData.Row().TablePath("tasks") + ": no layout places " + std::to_string(numbers.size()) + " numbers");
    m_numberButtons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_numberButtonSource.Get(), static_cast<int>(numbers.size()),
                                                                                layout->GetLocalPositions(m_layoutSpacing));
    const std::vector<Platform::Color> colors = CharacterTableSelectCore::CharacterTableBackgroundColors::GetColors(static_cast<int>(numbers.size()));
    for (size_t i = 0; i < numbers.size(); ++i) {
        const int number = numbers[i];
        // The number is captured by value, since the loop variable is gone by the time of a tap.
        // The scene is looked up through m_setupData at that moment.
        m_numberButtons[i]->Setup(number, colors[i], [this, number] { VoiceUtils::Play(this, number, m_setupData->WorkMixScene(), false); });
    }

    m_setupData->SetRowTitle(isLarge ? "largest" : "smallest", {});
    DrawCharacterComponent::OnPlayCorrectAsync onPlayCorrect = [this] { return PlayCorrectAsync(); };
    Platform::Task<> canvas = m_drawCharacterComponent->SetupAsync(*m_setupData, m_correctNumber, true, std::move(onPlayCorrect), false);
    co_await canvas;
}

// Needs the state SetupAsync leaves: the buttons, the answer and its index. The index is checked
// by at(). The voice is started without being awaited, so the closing delay is what gives it time.
Platform::Task<> DrawNumberSelectLargeNumber1Controller::PlayCorrectAsync() {
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_numberButtons.at(m_correctIndex));
    VoiceUtils::Play(this, m_correctNumber, m_setupData->WorkMixScene(), false);
    co_await WorkMixConst::DelayCorrectSeconds(this);
}

}  // namespace MyProject::DrawNumberSelectLargeNumber1
