/*
 * Runs a round that asks for the place of one picture in a row. SetupAsync checks the table, draws
 * a place, turns it into an index from the left, fills the row with shuffled pictures of one
 * category and makes a numeral button for each choice. It stores the place and the side in m_place
 * and m_isRight, which AnswerAsync reads on a tap. A wrong numeral ends in scene.Miss; the right
 * one plays the correct animations and then calls scene.Answer. Places count from 1 on the asked
 * side, while indices count from 0.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectOrder/Scripts/NumberSelectOrder1/NumberSelectOrder1Controller.h"
#include <algorithm>
#include <limits>
#include <set>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryMasterTable.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/AnswerButtonAnimation/AnswerButtonAnimation.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValues.h"
#include "Work/Scripts/Common/Rows/TaskTable.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectOrder/Master/Generated/WorkNumberSelectOrderTaskMasters.h"

namespace MyProject::NumberSelectOrder1 {

PLATFORM_REGISTER_COMPONENT(NumberSelectOrder1Controller, NumberSelectOrder1Controller);

namespace {
// Plants and vehicles are left out: their pictures are too unlike to stand in one row.
bool IsRowCategory(const CommonSpriteCategoryMaster& category) {
    return category.CommonSpriteCategoryId() != 7 && category.CommonSpriteCategoryId() != 8;
}

// Categories are compared by address, so the argument must be the table's own entry; a copy with
// equal contents would match no picture.
std::vector<const CommonSpriteMaster*> PicturesOf(const CommonSpriteCategoryMaster& category) {
    std::vector<const CommonSpriteMaster*> out;
    for (const CommonSpriteMaster* master : CommonSpriteMasterTable::DistinctAll())
        if (master->IsUseWorkNumber() && master->CategoryMaster() == &category) out.push_back(master);
    return out;
}

// SetupAsync picks the category at random, so a task row has to fit even the smallest. With
// categories of 12, 9 and 15 usable pictures the limit for CheckRows is 9.
int SmallestCategory() {
    size_t smallest = std::numeric_limits<size_t>::max();
    for (const CommonSpriteCategoryMaster& category : CommonSpriteCategoryMasterTable::All())
        if (IsRowCategory(category)) smallest = std::min(smallest, PicturesOf(category).size());
    return static_cast<int>(smallest);
}
}  // namespace

UsedValues& NumberSelectOrder1Controller::UsedCorrectNumbers() {
    // Built on the first call and then shared by all controller objects, so the record outlasts a
    // single round.
    static UsedValues used("NumberSelectOrder1.USED_CORRECT_NUMBERS");
    return used;
}

// With numbers {1, 2, 3, 4, 5}, choiceCount 3 and place 4, the others are {1, 2, 3, 5}; shuffled
// and cut to two they may be {5, 1}, and the result is {1, 4, 5}.
std::vector<int> NumberSelectOrder1Controller::ChoiceNumbers(const std::vector<int>& choiceNumbers, int choiceCount, int place) {
    std::vector<int> others;
    for (int n : choiceNumbers)
        if (n != place) others.push_back(n);
    Sorvel::EnumerableExtensionMethods::Shuffle(others);
    // The max stops a choiceCount of 0 from wrapping to a huge size_t, and the min stops resize
    // from padding a short list with zeros.
    others.resize(std::min(others.size(), static_cast<size_t>(std::max(choiceCount - 1, 0))));
    others.push_back(place);
    // The place was added last, so without sorting the correct button would be the last one every
    // time.
    std::sort(others.begin(), others.end());
    return others;
}

void CheckRows(const std::string& path, std::span<const WorkNumberSelectOrderMaster> rows, int smallestCategory) {
    for (const WorkNumberSelectOrderMaster& row : rows) {
        const auto fail = [&](const std::string& what) {
            throw Platform::InvalidOperationException(path + ": task " + std::to_string(row.TaskId()) + " " + what);
        };
        if (row.CorrectNumber().empty()) fail("asks no place");
        if (row.Count() > smallestCategory)
            fail("stands " + std::to_string(row.Count()) + " pictures in a row, but a category holds only " + std::to_string(smallestCategory));
        for (int place : row.CorrectNumber()) {
            // This range keeps IndexFromLeft between 0 and count - 1: in a row of 5 counted from
            // the right, place 5 gives 0 and place 1 gives 4.
            if (place < 1 || place > row.Count()) fail("asks the place " + std::to_string(place) + " in a row of " + std::to_string(row.Count()));
            // A set counts repeated choice numbers once. {2, 2, 3} beside the place 3 leaves one
            // other number: enough for two buttons, too few for three.
            std::set<int> others(row.ChoiceNumbers().begin(), row.ChoiceNumbers().end());
            others.erase(place);
            if (static_cast<int>(others.size()) < row.ChoiceCount() - 1)
                fail("has too few other numbers for " + std::to_string(row.ChoiceCount()) + " buttons beside the place " + std::to_string(place));
        }
    }
}

Platform::Task<> NumberSelectOrder1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // SetRowTitle is called after the co_await below, when the caller's object may be gone, so the
    // coroutine keeps its own copy.
    const WorkMixPatternSetupData setup = setupData;
    m_scene = setup.WorkMixScene();
    const auto& table = TaskTable::Load<WorkNumberSelectOrderMaster>(
        setup, [](const std::string& path, const auto& rows) { CheckRows(path, rows, SmallestCategory()); });
    const WorkNumberSelectOrderMaster& row = TaskTable::TaskRow(table.All(), setup);
    const int count = row.Count();
    m_isRight = row.IsRight();
    m_place = UsedCorrectNumbers().Get(row.CorrectNumber(), 0);
    // In a row of 7, place 2 is index 5 when counted from the right and index 1 from the left.
    const int index = IndexFromLeft(count, m_place, m_isRight);
    const std::vector<int> choices = ChoiceNumbers(row.ChoiceNumbers(), row.ChoiceCount(), m_place);

    std::vector<const CommonSpriteCategoryMaster*> categories;
    for (const CommonSpriteCategoryMaster& category : CommonSpriteCategoryMasterTable::All())
        if (IsRowCategory(category)) categories.push_back(&category);
    const CommonSpriteCategoryMaster* category = Sorvel::EnumerableExtensionMethods::ElementAtRandom(categories);
    std::vector<const CommonSpriteMaster*> masters = Sorvel::EnumerableExtensionMethods::ShuffleSafe(PicturesOf(*category));
    // Must stand before the resize, which would fill a list that is too short with null pointers.
    if (static_cast<int>(masters.size()) < count)
        throw Platform::InvalidOperationException("ordinal: the category " + category->Name() + " holds fewer than " + std::to_string(count) + " pictures");
    masters.resize(static_cast<size_t>(count));
    // Taken after the shuffle and the cut, so the picture named in the title is the one at the
    // index given to the layout.
    const CommonSpriteMaster* asked = masters[static_cast<size_t>(index)];
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await CommonSpriteLoader::LoadSpritesAndAudioClipsAsync(this, masters);

    m_spriteButtonLayout->Setup(count, index, sprites, m_spriteButtonLayoutSpacing, m_isRight, m_scene);
    std::vector<NumberButton*> buttons = CloneExtensionMethods::Clone(m_numberButtonSource.Get(), static_cast<int>(choices.size()), m_numberButtonLayoutSpacing);
    for (size_t i = 0; i < buttons.size(); ++i) {
        NumberButton* button = buttons[i];
        const int number = choices[i];
        // number and button are captured by value because both are locals of this loop pass and
        // the tap comes later.
        button->Setup(number, [this, number, button] { AnswerAsync(number, button).Forget(); });
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_spriteButtonLayout->SpriteButtons());
    // The title variant follows the same m_isRight that gave the index, so the spoken side and the
    // marked picture agree.
    setup.SetRowTitle(m_isRight ? "right" : "left", {{"picture", asked->Name(), asked->VoiceFileName()}});
}

Platform::Task<> NumberSelectOrder1Controller::AnswerAsync(int number, NumberButton* button) {
    // Lives in the coroutine frame until the function ends, through all the waits of the correct
    // sequence.
    auto block = TapBlocker::Block("NumberSelectOrder1.Answer");
    const Platform::Ref<NumberSelectOrder1Controller> self(this);
    IWorkMixScene& scene = *m_scene;
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(scene);
    VoiceUtils::Play(this, number, &scene);
    const bool isCorrect = number == m_place;
    SeTypeExtensionMethods::Play(isCorrect);
    if (!isCorrect) {
        scene.Miss();
        // m_place and the buttons are unchanged, so a further tap is judged against the same
        // place.
        co_return;
    }
    AnswerButtonAnimationExtensionMethods::PlayAnswerButtonAnimation(button);
    for (const auto& player : m_correctPlayers)
        if (player.Get()) player->Play();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!self.Get()) co_return;
    // Here the layout gets the place from the asked side, counted from 0, and not the index from
    // the left: place 2 from the right in a row of 7 passes 1, while Setup was given 5.
    co_await m_spriteButtonLayout->PlayCorrectAsync(m_place - 1, m_isRight);
    if (!self.Get()) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!self.Get()) co_return;
    co_await scene.Answer();
}

}  // namespace MyProject::NumberSelectOrder1
