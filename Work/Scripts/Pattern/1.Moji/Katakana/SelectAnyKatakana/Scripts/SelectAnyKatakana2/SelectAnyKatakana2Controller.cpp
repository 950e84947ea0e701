/*
 * Shows two pictures, one named in katakana and one in hiragana, whose names share a reading, and
 * takes the katakana one as right. SetupAsync draws the katakana, finds its picture and a
 * distractor, loads both sprites and sets up the shuffled panels. The rows are checked with
 * NoDistractor beforehand, so the later picture searches should not come up empty. A tap runs
 * AnswerAsync, which animates the panel and reports a miss or an answer to the scene.
 */
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectAnyKatakana/Scripts/SelectAnyKatakana2/SelectAnyKatakana2Controller.h"

#include <algorithm>
#include <utility>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringHiraganaKatakanaExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectAnyKatakana/Scripts/Common/KatakanaPictures.h"

namespace MyProject::SelectAnyKatakana2 {

PLATFORM_REGISTER_COMPONENT(SelectAnyKatakana2Controller, SelectAnyKatakana2Controller);

namespace {

// A picture of another group than the asked one whose hiragana name starts with or holds the reading,
// plain names first.
const CommonSpriteMaster* Distractor(const CommonSpriteMaster& asked, const std::string& hiragana) {
    const CommonSpriteMasterExtensionMethods::Pictures pool =
        CommonSpriteMasterExtensionMethods::WhereNotByGroup(CommonSpriteMasterTable::DistinctAll(), asked);
    // The pictures of the asked group are already gone from pool, so neither search can return the
    // asked picture or a relative of it.
    CommonSpriteMasterExtensionMethods::Pictures plain;
    std::copy_if(pool.begin(), pool.end(), std::back_inserter(plain), [](const CommonSpriteMaster* p) { return !p->HasDakutenOrHandakuten(false); });
    if (const CommonSpriteMaster* pick = CommonSpriteMasterExtensionMethods::ElementAtRandomByHiraganaStartsWithOrContains(plain, hiragana)) return pick;
    // The whole pool is searched only when no plain name fits; nullptr means that no other group
    // has the reading.
    return CommonSpriteMasterExtensionMethods::ElementAtRandomByHiraganaStartsWithOrContains(pool, hiragana);
}

// Every picture the search may ask for the katakana needs a wrong picture of its reading.
std::string NoDistractor(const std::string& katakana) {
    const std::string hiragana = Sorvel::StringHiraganaKatakanaExtensionMethods::ToHiragana(katakana);
    // ForKatakana may pick any usable picture that contains the katakana, depending on what was
    // used before. Testing them all here means that the later pick has a distractor whichever it
    // is.
    for (const CommonSpriteMaster* asked : KatakanaPictures::Usable())
        if (asked->IsKatakanaNameContains(katakana) && !Distractor(*asked, hiragana))
            return "no picture of another group than " + asked->KatakanaName() + " has a hiragana name that holds " + hiragana;
    // An empty string tells the row check that there is no problem.
    return {};
}

}  // namespace

Platform::Task<> SelectAnyKatakana2Controller::SetupAsync(const WorkMixPatternSetupData& given) {
    // The record outlives the awaited sprites here.
    const WorkMixPatternSetupData setupData = given;
    m_scene = setupData.WorkMixScene();
    const std::string katakana = KatakanaPictures::AskedKatakana(setupData, NoDistractor);
    const std::string hiragana = Sorvel::StringHiraganaKatakanaExtensionMethods::ToHiragana(katakana);
    // The hiragana reading and both pictures follow from the one katakana drawn above, so the draw
    // must come first.
    const CommonSpriteMaster* asked = KatakanaPictures::ForKatakana(katakana);
    if (!asked) throw Platform::InvalidOperationException(setupData.Row().Id() + ": no picture for " + katakana);
    const CommonSpriteMaster* other = Distractor(*asked, hiragana);
    if (!other) throw Platform::InvalidOperationException(setupData.Row().Id() + ": no picture of another group whose name holds " + hiragana);

    // The order here decides which sprite belongs to which picture: at(0) is read as the asked one
    // and at(1) as the other.
    const std::vector<const CommonSpriteMaster*> pictures{asked, other};
    Platform::Task<std::vector<CommonSpriteLoader::SpritePtr>> load = CommonSpriteLoader::LoadAsyncFromMasters(this, pictures);
    std::vector<CommonSpriteLoader::SpritePtr> sprites = co_await load;
    // Picture, sprite and verdict travel together, so the shuffle cannot pair a name with the
    // wrong sprite.
    struct Entry {
        const CommonSpriteMaster* picture;
        CommonSpriteLoader::SpritePtr sprite;
        bool isKatakana;
    };
    std::vector<Entry> entries{{asked, sprites.at(0), true}, {other, sprites.at(1), false}};
    Sorvel::EnumerableExtensionMethods::Shuffle(entries);

    // The count of two must match entries, because the loop below indexes the panels by entry.
    m_characterPanels = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_characterPanelSource.Get(), 2,
                                                                                   LayoutPositionCalculator::GetPositions(2, 1, glm::vec2(m_layoutSpacing)));
    for (size_t i = 0; i < entries.size(); ++i) {
        CharacterPanel* panel = m_characterPanels[i];
        const bool isKatakana = entries[i].isKatakana;
        // The flag that picks the script of the name is also the verdict, so the katakana name is
        // the right one. The handler copies it and the panel pointer, as the loop's locals are
        // gone by the time of a tap. Forget lets the click handler return without waiting for the
        // task.
        panel->Setup(entries[i].sprite, entries[i].picture->GetName(isKatakana), [this, isKatakana, panel] { AnswerAsync(isKatakana, panel).Forget(); });
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_characterPanels);
    setupData.SetRowTitle({});
}

Platform::Task<> SelectAnyKatakana2Controller::AnswerAsync(bool isKatakana, CharacterPanel* characterPanel) {
    // Held until the coroutine ends: a miss releases it at once, a right tap only after the
    // scene's answer.
    auto block = TapBlocker::Block("SelectAnyKatakana2.Answer");
    SeTypeExtensionMethods::Play(isKatakana);
    // Both panels are stopped, not just the tapped one, so an animation left from an earlier miss
    // does not run beside the new one.
    for (CharacterPanel* panel : m_characterPanels) panel->StopAnswer();
    characterPanel->PlayAnswer(isKatakana);
    const Platform::Ref<Platform::Component> alive(this);
    // A miss returns without the delay and leaves the panels in place for another try.
    if (!isKatakana) {
        m_scene->Miss();
        co_return;
    }
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The delay may outlast the controller, and m_scene must not be read once it is gone.
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::SelectAnyKatakana2
