/*
 * Picks random animals for a row of buttons, gives each button its sprite and makes a tap on it
 * speak the word of its place. Places, buttons, words and animals are matched purely by index, so
 * their orders must agree. The lookups fail with an exception that names the kanji or word at
 * fault instead of returning a partial result. SetupAsync hands back the animals so that a caller
 * can pass the asked one to SetTitle.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiPosition/Common/KanjiPositionAnimals.h"

#include <algorithm>
#include <utility>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/Node.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"

namespace MyProject::Kanji::KanjiPosition::KanjiPositionAnimals {

namespace {

// The picture category of the animals.
constexpr int kAnimalCategoryId = 1;

// Filters the whole sprite table on each call and may return an empty list; SetupAsync checks the
// count it gets.
std::vector<const CommonSpriteMaster*> Animals() {
    std::vector<const CommonSpriteMaster*> animals;
    for (const CommonSpriteMaster* row : CommonSpriteMasterTable::DistinctAll())
        if (row->SpriteCategoryId() == kAnimalCategoryId) animals.push_back(row);
    return animals;
}

}  // namespace

PairLayout PairLayoutOf(const WorkRow& row, const std::string& kanji, const std::string& workName) {
    // Stacked is tried first, so a kanji listed under both keys gets the stacked layout.
    for (const bool isStacked : {true, false}) {
        const std::vector<std::string>& places = row.Strings(isStacked ? "stacked" : "sideBySide");
        const auto at = std::find(places.begin(), places.end(), kanji);
        // The distance from the start is the place: the second entry of the list gives index 1.
        if (at != places.end()) return {isStacked, places, static_cast<int>(at - places.begin())};
    }
    throw Platform::ArgumentOutOfRangeException(workName + ": " + kanji + " is no place of the row's two animals");
}

void SetButtonActive(SpriteButton* button, bool isActive) { button->GetNode()->SetActive(isActive); }

std::vector<const KanjiWordMaster*> PositionWords(const std::vector<std::string>& words) {
    std::vector<const KanjiWordMaster*> rows;
    for (const std::string& word : words) {
        const KanjiWordMaster* row = KanjiWordMasterTable::FindByKanjiWord(word);
        if (!row) throw Platform::InvalidOperationException("position kanji: " + word + " has no row in kanji_word");
        rows.push_back(row);
    }
    return rows;
}

// The lists and the player are taken by value because the routine suspends while the sprites load
// and reads them again afterwards.
Platform::Task<std::vector<const CommonSpriteMaster*>> SetupAsync(Platform::Component* owner, std::vector<SpriteButton*> buttons,
                                                                  std::vector<const KanjiWordMaster*> positionWords,
                                                                  std::shared_ptr<WorkVoicePlayer> player) {
    const int count = static_cast<int>(buttons.size());
    std::vector<const CommonSpriteMaster*> animals = UsedCommonSpriteManager::UnusedElementsAtRandom(Animals(), count);
    // Checked before loading, since the loop below needs one sprite for every button: two animals
    // for three buttons throws here.
    if (static_cast<int>(animals.size()) < count)
        throw Platform::InvalidOperationException("position kanji: " + std::to_string(animals.size()) + " animals for " + std::to_string(count));
    auto load = ILoadableSpriteExtensionMethods::LoadSpritesAsync(std::vector<const ILoadableSprite*>(animals.begin(), animals.end()), owner);
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await std::move(load);
    for (size_t i = 0; i < buttons.size(); ++i) {
        // There must be at least as many words as buttons; at() throws for a button without one.
        const KanjiWordMaster* word = positionWords.at(i);
        // The callback holds a share of the player, so the player lives as long as a button can
        // still call it.
        buttons[i]->Setup(sprites[i], [player, word] { player->Play(*word); });
        // Follows Setup, so the collider is refitted with the new sprite already handed to the
        // button.
        buttons[i]->RefitBoxCollider2D();
    }
    co_return animals;
}

void SetTitle(const WorkMixPatternSetupData& setupData, const CommonSpriteMaster& animal) {
    setupData.SetRowTitle({{"animal", animal.Name(), animal.VoiceFileName()}});
}

}  // namespace MyProject::Kanji::KanjiPosition::KanjiPositionAnimals
