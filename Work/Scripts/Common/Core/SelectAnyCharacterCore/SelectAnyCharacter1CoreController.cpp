/*
 * Builds a tap screen from drawn content and judges the taps. Setup draws the pictures and
 * numerals, waits for a layout and the sprites, then shuffles the layout's positions and deals
 * them out to characters, pictures and numerals in that order. A tap on a character goes to
 * AnswerAsync, one on a picture or numeral to Miss. A character's index ties together its text,
 * button, colour and entry in m_toFind, so their order must stay the same after setup.
 */
#include "Work/Scripts/Common/Core/SelectAnyCharacterCore/SelectAnyCharacter1CoreController.h"

#include <algorithm>
#include <memory>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMasterArgs.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMasterTable.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoader.h"
#include "Work/Scripts/Common/Common/Data/UsedDatas/UsedDatas.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Core/SelectAnyCharacterCore/SelectAnyCharacterItems.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SelectAnyCharacter1CoreController, SelectAnyCharacter1CoreController);

std::string SelectAnyCharacter1CoreController::CountFault(int totalCount, int correctCount) const {
    // The shared count rules come first and their message wins. Only counts that pass them are
    // looked up among the stored layouts, with the same arguments SetupAsync loads by.
    std::string fault = SelectAnyCharacterItems::CountFault(totalCount, correctCount);
    if (!fault.empty()) return fault;
    const CommonLayoutMasterArgs args(totalCount, m_maxColumn, m_maxRow);
    // With the default grid, 7 items without a matching layout give "no stored layout of 7 cells
    // in 5 by 3".
    if (CommonLayoutMasterTable::FindAllBy(CommonLayoutMasterTable::All(), args, nullptr).empty())
        return "no stored layout of " + std::to_string(totalCount) + " cells in " + std::to_string(m_maxColumn) + " by " +
               std::to_string(m_maxRow);
    return {};
}

Platform::Task<> SelectAnyCharacter1CoreController::SetupAsync(const WorkMixPatternSetupData& setupData, int totalCount, int correctCount,
                                                              std::vector<std::string> characters, bool useNumber) {
    m_scene = setupData.WorkMixScene();
    // m_toFind gets correctCount indices and each button removes its own. With 2 characters for a
    // count of 3, index 2 would have no button and could not be found.
    if (static_cast<int>(characters.size()) != correctCount)
        throw Platform::ArgumentException("SelectAnyCharacter1: " + std::to_string(characters.size()) + " characters for " +
                                          std::to_string(correctCount) + " to find");
    SelectAnyCharacterItems items = SelectAnyCharacterItems::Draw(totalCount, correctCount, useNumber);
    m_characters = std::move(characters);
    m_pictures = std::move(items.pictures);
    m_numbers = std::move(items.numbers);
    m_toFind = CorrectIndices::Create(correctCount);

    // Temporaries in an awaited call are destroyed twice by this compiler: the arguments are locals.
    const CommonLayoutMasterArgs args(totalCount, m_maxColumn, m_maxRow);
    Platform::Task<const CommonLayoutMaster*> layoutLoad = CommonLayoutLoader::LoadAsync(args);
    Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> spriteLoad =
        ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(m_pictures), this);
    // The args local has to stay in scope until the layout has arrived, so it is declared in the
    // coroutine body rather than in a narrower block.
    const CommonLayoutMaster* layout = co_await layoutLoad;
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await spriteLoad;
    if (!layout) throw Platform::InvalidOperationException("SelectAnyCharacter1: no layout of " + std::to_string(totalCount) + " cells");

    std::vector<glm::vec2> positions = layout->GetLocalPositions(m_layoutSpacing);
    // Shuffling the positions once scatters all three kinds together; the groups below can then
    // take consecutive runs without clustering on the screen.
    Sorvel::EnumerableExtensionMethods::Shuffle(positions);
    // Copies count positions starting at from; from + count must not pass the end of positions.
    // With 3 characters, 4 pictures and 2 numerals the calls are cut(0, 3), cut(3, 4) and cut(7,
    // 2), so no position is dealt twice.
    const auto cut = [&positions](size_t from, size_t count) {
        return std::vector<glm::vec2>(positions.begin() + static_cast<std::ptrdiff_t>(from), positions.begin() + static_cast<std::ptrdiff_t>(from + count));
    };
    const size_t characterCount = m_characters.size(), pictureCount = m_pictures.size(), numberCount = m_numbers.size();
    // One palette serves characters and numerals: the characters take the first characterCount
    // entries, the numerals the rest. With 3 characters and 2 numerals, the second numeral uses
    // colors[4].
    const std::vector<Platform::Color> colors = SelectAnyHiragana::CharacterColors::Get(static_cast<int>(characterCount + numberCount));

    m_characterButtons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_characterButtonSource.Get(), static_cast<int>(characterCount),
                                                                                    cut(0, characterCount));
    for (size_t i = 0; i < characterCount; ++i) {
        ClickableCharacterText* button = m_characterButtons[i];
        // i and button are captured by value, since the callback runs long after the loop has
        // ended.
        button->Setup(m_characters[i], [this, i, button] { AnswerAsync(static_cast<int>(i), button).Forget(); });
        button->Text()->SetColor(colors[i]);
    }

    m_spriteButtons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), static_cast<int>(pictureCount),
                                                                                 cut(characterCount, pictureCount));
    for (size_t j = 0; j < pictureCount; ++j) {
        SpriteButtonWithCheckmark* button = m_spriteButtons[j];
        // Name and sprite are paired by index, so sprites has to be in the order of m_pictures.
        button->Setup(m_pictures[j]->Name(), sprites[j], [this, button] { Miss(button); });
    }

    // Numerals are cloned from the same source as the characters, so what sets them apart is the
    // text and the callback, not the kind of button.
    m_numberButtons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_characterButtonSource.Get(), static_cast<int>(numberCount),
                                                                                 cut(characterCount + pictureCount, numberCount));
    for (size_t k = 0; k < numberCount; ++k) {
        ClickableCharacterText* button = m_numberButtons[k];
        const int number = m_numbers[k];
        button->Setup(number, [this, button, number] {
            VoiceUtils::Play(this, number, m_scene);
            Miss(button);
        });
        button->Text()->SetColor(colors[characterCount + k]);
    }

    // Popped in from the top row down, left to right along a row.
    std::vector<const Platform::Component*> all;
    for (ClickableCharacterText* button : m_characterButtons) all.push_back(button);
    for (SpriteButtonWithCheckmark* button : m_spriteButtons) all.push_back(button);
    for (ClickableCharacterText* button : m_numberButtons) all.push_back(button);
    // A larger y comes first, then a smaller x: (2, 1), (-2, 1), (0, -1) becomes (-2, 1), (2, 1),
    // (0, -1). The y values are compared exactly; a tolerance could break the consistent ordering
    // the sort requires.
    std::stable_sort(all.begin(), all.end(), [](const Platform::Component* a, const Platform::Component* b) {
        const glm::vec3 pa = a->GetNode()->LocalPosition(), pb = b->GetNode()->LocalPosition();
        return pa.y != pb.y ? pa.y > pb.y : pa.x < pb.x;
    });
    TweenSequenceInExtensionMethods::TweenSequenceIn(all);
}

Platform::Task<> SelectAnyCharacter1CoreController::AnswerAsync(int index, ClickableCharacterText* button) {
    // This local lives in the coroutine frame, so it is held through the delay and the answer,
    // whereas the one in Miss ends with that call.
    auto block = TapBlocker::Block("SelectAnyCharacter1.Answer");
    VoiceUtils::Play(this, m_characters[static_cast<size_t>(index)], m_scene);
    SeTypeExtensionMethods::Play(true);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    // A character found before only repeats its feedback: removing it again changes nothing.
    if (m_toFind.Remove(index)) co_return;

    // The component may be destroyed during the delay. The reference is taken before the wait and
    // tested after it, before m_scene is read through this.
    const Platform::Ref<Platform::Component> alive(this);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await m_scene->Answer();
}

// Keeps no record of the button, so every call reports another miss to the scene, even for the
// same picture.
void SelectAnyCharacter1CoreController::Miss(const Platform::Component* button) {
    auto block = TapBlocker::Block("SelectAnyCharacter1.Miss");
    SeTypeExtensionMethods::Play(false);
    TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(button);
    m_scene->Miss();
}

}  // namespace MyProject
