/*
 * Builds a board on which exactly one picture or key stands twice and the child taps one of that
 * pair. A work without a pattern table draws from the picture catalogue; otherwise a pattern
 * supplies colour or shape keys. Both kinds are reduced to integer keys in board order plus the
 * doubled key, and from there layout, sprite loading and click handling are shared. Pictures,
 * labels, voices, keys and buttons are parallel lists, so index i must mean the same place in all
 * of them. The tables are checked before the draw, which depends on what that check has
 * established.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectSame/Scripts/SelectSame1/SelectSame1Controller.h"

#include <algorithm>
#include <set>
#include <span>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Master/ThinkingSamePairMaster/Master/Generated/Scripts/Runtime/WorkSelectSameColor1PatternMaster.h"
#include "Base/Master/ThinkingSamePairMaster/Master/Generated/Scripts/Runtime/WorkSelectSameShape1PatternMaster.h"
#include "Base/Master/ThinkingSamePairMaster/Master/Generated/Scripts/Runtime/WorkSelectSameSprite1Master.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/ChieMaster/ChieShapeMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryMasterTable.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetTextComponent/SetTextComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/ExcludeCommonSpriteInChieManager.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteCategoryMasterManager.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedShapeTypes.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/SelectSameSpriteCore/SamePairAnswer.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectSame/Scripts/Common/SamePairTasks.h"

namespace MyProject::SelectSame {

PLATFORM_REGISTER_COMPONENT(SelectSame1Controller, SelectSame1Controller);

namespace {

// Asked for pattern boards alone; a pattern row whose key is anything other than color is treated
// as shape.
bool IsColor(const WorkRow& row) { return row.Is("key", "color"); }
// The picture kind's rows alone name no pattern table.
bool IsSprite(const WorkRow& row) { return !row.HasTable("patterns"); }

using Pictures = std::vector<const CommonSpriteMaster*>;

// The pictures of the category that may stand twice.
Pictures DoubleCandidates(const CommonSpriteCategoryMaster& category) {
    Pictures out;
    // Goes through the full catalogue, whereas OthersBeside starts from the distinct rows, so
    // several pictures of one group can each be a candidate here.
    for (const CommonSpriteMaster& row : CommonSpriteMasterTable::All())
        if (row.IsUseWorkNumber() && ExcludeCommonSpriteInChieManager::CanUse(row)) out.push_back(&row);
    return CommonSpriteMasterExtensionMethods::WhereByCategory(out, category);
}

// The pictures that may stand once beside the doubled one: one of each other group of its category.
Pictures OthersBeside(const CommonSpriteMaster& doubled, const CommonSpriteCategoryMaster& category) {
    Pictures out;
    for (const CommonSpriteMaster* row : CommonSpriteMasterTable::DistinctAll())
        if (row->IsUseWorkNumber() && row != &doubled) out.push_back(row);
    // The pointer test above drops just the doubled row itself; this step drops the rest of its
    // group, so no near relative of the answer stands beside it.
    return CommonSpriteMasterExtensionMethods::WhereNotByGroup(CommonSpriteMasterExtensionMethods::WhereByCategory(out, category), doubled);
}

// Why the category cannot fill a board of n, or empty when it can whichever picture stands twice.
std::string Shortfall(const CommonSpriteCategoryMaster& category, int n) {
    const Pictures candidates = DoubleCandidates(category);
    if (candidates.empty()) return "no picture to stand twice";
    // The draw may pick any candidate, so one that has enough company is not enough. The first
    // that falls short decides the result.
    for (const CommonSpriteMaster* doubled : candidates) {
        const size_t others = OthersBeside(*doubled, category).size();
        // The doubled picture fills two places, so a board of 5 needs 3 others and 2 would be
        // reported. For n = 2 none are needed.
        if (static_cast<int>(others) < n - 2)
            return std::to_string(others) + " other pictures beside " + doubled->CommonSpriteId() + " for " + std::to_string(n) + " buttons";
    }
    return {};
}

// n - 2 pictures once and one (doubled) twice, shuffled, from the category after the last one drawn.
Pictures DrawPictures(int n, const std::string& workId, const CommonSpriteMaster*& doubled) {
    const CommonSpriteCategoryMaster* category = UsedCommonSpriteCategoryMasterManager::Find();
    if (!category) throw Platform::InvalidOperationException(workId + ": no picture category");
    // Written to the caller's variable as well, because the shuffled board no longer shows which
    // picture is the double.
    doubled = Sorvel::EnumerableExtensionMethods::ElementAtRandom(DoubleCandidates(*category));
    if (!doubled) throw Platform::InvalidOperationException(workId + ": category " + category->Name() + ": no picture to stand twice");
    Pictures board = Sorvel::EnumerableExtensionMethods::RandomElements(OthersBeside(*doubled, *category), n - 2);
    // The draw may hand back fewer than asked for, and the board would then be smaller than the
    // task says.
    if (static_cast<int>(board.size()) < n - 2)
        throw Platform::InvalidOperationException(workId + ": category " + category->Name() + ": too few pictures for " + std::to_string(n) + " buttons");
    // With n = 5, the 3 others and these two entries make the full board. Shuffling afterwards
    // keeps the pair from always standing last.
    board.push_back(doubled);
    board.push_back(doubled);
    Sorvel::EnumerableExtensionMethods::Shuffle(board);
    return board;
}

// The distance from the start of the catalogue array, so the third row gives 2. The pointer must
// point into that array; both entries of the doubled picture give the same index, and different
// rows give different ones.
int CatalogueIndex(const CommonSpriteMaster* row) { return static_cast<int>(row - CommonSpriteMasterTable::All().data()); }

void CheckSpriteTasks(WorkRowTables& tables, int most) {
    std::set<int> checked;
    for (const WorkSelectSameSprite1Master& task : tables.Get<WorkSelectSameSprite1Master>("tasks")) {
        const std::string where = SamePairTasks::TaskWhere(tables.Row(), task.TaskId());
        const int n = task.ChoiceCount();
        SamePairTasks::CheckBoardSize(where, n, most);
        // The shortfall depends on the size and the catalogue, not on the task. Two tasks of 4
        // buttons therefore need one scan, though the size itself is still checked for each task.
        if (!checked.insert(n).second) continue;
        for (const CommonSpriteCategoryMaster& category : CommonSpriteCategoryMasterTable::All())
            if (const std::string fault = Shortfall(category, n); !fault.empty())
                throw Platform::InvalidOperationException(where + ": category " + category.Name() + ": " + fault);
    }
}

// The pattern's keys as values, or none when the table has no such pattern.
std::optional<std::vector<int>> PatternKeys(WorkRowTables& tables, bool isColor, int patternId) {
    // Colours and shapes become plain integers so that the rest of the code can treat them alike.
    // A pattern that exists but has no keys gives an empty list, which is distinct from none; the
    // count test in CheckTables refuses it.
    std::vector<int> out;
    if (isColor) {
        const auto* pattern = IHasPatternIdMasterExtensionMethods::FindByPatternId(tables.Get<WorkSelectSameColor1PatternMaster>("patterns"), patternId);
        if (!pattern) return std::nullopt;
        for (CommonSpriteColorType color : pattern->ColorTypes()) out.push_back(static_cast<int>(color));
    } else {
        const auto* pattern = IHasPatternIdMasterExtensionMethods::FindByPatternId(tables.Get<WorkSelectSameShape1PatternMaster>("patterns"), patternId);
        if (!pattern) return std::nullopt;
        for (ShapeType shape : pattern->ShapeTypes()) out.push_back(static_cast<int>(shape));
    }
    return out;
}

std::vector<const ColorSpriteMaster*> ColorPictures(int key) {
    std::vector<const ColorSpriteMaster*> out;
    for (const ColorSpriteMaster& row : ColorSpriteMasterTable::All())
        if (static_cast<int>(row.ColorType()) == key) out.push_back(&row);
    return out;
}

std::vector<const ShapeSpriteMaster*> ShapePictures(int key) {
    std::vector<const ShapeSpriteMaster*> out;
    // The key is cast back to its enum here, so it has to come from a shape pattern; a colour key
    // would silently be read as some shape.
    for (const ShapeSpriteMaster& row : ShapeSpriteMasterTable::All())
        if (row.IsPlainShape(static_cast<ShapeType>(key))) out.push_back(&row);
    return out;
}

// One no-repeat draw per board entry: two entries of the doubled key mostly show two pictures of it.
const ILoadableSprite* DrawPicture(bool isColor, int key) {
    // The two lists have different element types, so each is drawn from separately and only the
    // result is turned into the common interface.
    if (isColor) return UsedPatternMasters::Get(ColorPictures(key));
    return UsedPatternMasters::Get(ShapePictures(key));
}

// Uses the same filters as DrawPicture, so a key that passes here has something to draw later.
bool HasPicture(bool isColor, int key) { return isColor ? !ColorPictures(key).empty() : !ShapePictures(key).empty(); }

int DrawDoubled(bool isColor, const std::vector<int>& keys) {
    // Each kind goes back to its own enum because used colours and used shapes are tracked apart.
    if (isColor) {
        std::vector<CommonSpriteColorType> colors;
        for (int key : keys) colors.push_back(static_cast<CommonSpriteColorType>(key));
        return static_cast<int>(UsedColorTypes::UnusedElementAtRandom(colors));
    }
    std::vector<ShapeType> shapes;
    for (int key : keys) shapes.push_back(static_cast<ShapeType>(key));
    return static_cast<int>(UsedShapeTypes::UnusedElementAtRandom(shapes));
}

const std::string& KeyName(bool isColor, int key) {
    // Both branches must yield an existing string: if one returned by value, the conditional would
    // create a temporary and the returned reference would dangle.
    return isColor ? CommonSpriteColorTypeExtensionMethods::GetName(static_cast<CommonSpriteColorType>(key))
                   : ShapeTypeExtensionMethods::GetName(static_cast<ShapeType>(key));
}

const std::string& KeyVoice(bool isColor, int key) {
    return isColor ? CommonSpriteColorTypeExtensionMethods::GetVoiceFileName(static_cast<CommonSpriteColorType>(key))
                   : ShapeTypeExtensionMethods::GetVoiceFileName(static_cast<ShapeType>(key));
}

}  // namespace

void SelectSame1Controller::CheckTables(WorkRowTables& tables) const {
    // Picture works have to leave here, since the pattern check below reads a table they do not
    // name. The size limit comes from the same field that LayOut receives.
    if (IsSprite(tables.Row())) return CheckSpriteTasks(tables, m_maxColumnRowData.Data().Count());
    const bool isColor = IsColor(tables.Row());
    SamePairTasks::Check(tables, m_maxColumnRowData.Data().Count(), [&](int n, int patternId, const std::string& at) {
        const std::optional<std::vector<int>> keys = PatternKeys(tables, isColor, patternId);
        if (!keys) throw Platform::InvalidOperationException(at + ": no such pattern");
        // A list of 2, 5, 2 shrinks to two entries and is refused. A repeated key in the pool
        // could otherwise give the board a second pair or a third copy of the answer.
        const std::set<int> distinct(keys->begin(), keys->end());
        if (distinct.size() != keys->size()) throw Platform::InvalidOperationException(at + ": a key stands twice");
        // One key is used twice, so n - 1 different keys fill the board: 5 buttons need 4 keys,
        // and 3 are refused.
        if (static_cast<int>(keys->size()) < n - 1)
            throw Platform::InvalidOperationException(at + ": " + std::to_string(keys->size()) + " keys for " + std::to_string(n) + " buttons");
        for (int key : *keys)
            if (!HasPicture(isColor, key)) throw Platform::InvalidOperationException(at + ": no picture of key " + std::to_string(key));
    });
}

Platform::Task<> SelectSame1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Copied because the parameter is a reference and data is needed again after the await below.
    const WorkMixPatternSetupData data = setupData;
    WorkRowTables& tables = data.Tables();
    // Has to precede the draw: the code below dereferences the result of PatternKeys without
    // testing it.
    tables.CheckOnce([&] { CheckTables(tables); });
    const bool isSprite = IsSprite(data.Row());
    // False for picture works too, so the colouring at the end is skipped for them.
    const bool isColor = !isSprite && IsColor(data.Row());
    m_scene = data.WorkMixScene();
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);

    // Each button's picture, name and voice, in board order.
    std::vector<const ILoadableSprite*> pictures;
    std::vector<std::string> labels;
    std::vector<std::string> voices;
    if (isSprite) {
        const int n = SamePairTasks::Find<WorkSelectSameSprite1Master>(data).ChoiceCount();
        const CommonSpriteMaster* doubled = nullptr;
        m_pictures = DrawPictures(n, data.Row().Id(), doubled);
        // This branch appends to the member, so keys from an earlier setup must go first; the
        // other branch assigns a new list.
        m_keys.clear();
        for (const CommonSpriteMaster* row : m_pictures) {
            m_keys.push_back(CatalogueIndex(row));
            pictures.push_back(row);
            labels.push_back(row->Name());
            voices.push_back(row->VoiceFileName());
        }
        // Matches the two entries in m_keys that were made from the same row, and no other.
        m_doubledKey = CatalogueIndex(doubled);
    } else {
        const auto& task = SamePairTasks::Find<WorkTaskChoiceCountPatternMaster>(data);
        const int n = task.ChoiceCount();
        // The dereference relies on CheckTables having refused tasks that name a pattern the table
        // lacks.
        const std::vector<int> pool = *PatternKeys(tables, isColor, UsedPatternIds::GetUnusedPatternId(task));
        m_doubledKey = DrawDoubled(isColor, pool);
        // The doubled key is passed in because these n - 1 keys must already hold it once; the
        // push below then makes the pair. For 4 buttons and a doubled key of 3, a draw of 3, 5, 8
        // becomes 3, 5, 8, 3 before the shuffle.
        m_keys = Sorvel::EnumerableExtensionMethods::RandomElements2(pool, m_doubledKey, n - 1);
        m_keys.push_back(m_doubledKey);
        Sorvel::EnumerableExtensionMethods::Shuffle(m_keys);
        for (int key : m_keys) {
            pictures.push_back(DrawPicture(isColor, key));
            labels.push_back(KeyName(isColor, key));
            voices.push_back(KeyVoice(isColor, key));
        }
    }
    // Both kinds meet here. A key is now a catalogue index on a picture board and an enum value
    // otherwise, so it may be compared with m_doubledKey but not read as a colour without asking
    // isColor.
    const int n = static_cast<int>(m_keys.size());
    m_choiceButtons = SamePairTasks::LayOut(m_choiceButtonSource.Get(), n, m_maxColumnRowData.Data(), m_layoutSpacing, data.Row().Id());
    // Needs the final order of m_keys, so it comes after the shuffle. With keys 5, 3, 8, 3 and a
    // doubled key of 3, places 1 and 3 are the right ones.
    m_correctIndices = CorrectIndices::Create(m_keys, m_doubledKey);

    Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> loading = ILoadableSpriteExtensionMethods::LoadSpritesAsync(pictures, this);
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await loading;

    // The answer board takes plain components, so the buttons are listed once more under their
    // base type, in the same order.
    const std::vector<Platform::Component*> buttons(m_choiceButtons.begin(), m_choiceButtons.end());
    for (size_t i = 0; i < m_choiceButtons.size(); ++i) {
        SetTextComponentExtensionMethods::SetText2(m_choiceButtons[i], labels[i]);
        // Relies on the loader returning one sprite per picture in the order they were passed.
        SetSpriteComponentExtensionMethods::SetSprite2(m_choiceButtons[i], sprites[i]);
        const int index = static_cast<int>(i);
        // The list, index, key and voice are copied because the locals are gone by the time of a
        // tap. The members are read through this at that moment, so the controller has to outlive
        // its handlers.
        ButtonEventExtensionMethods::SetOnClick2(m_choiceButtons[i], [this, buttons, index, key = m_keys[i], voice = voices[i]] {
            const SamePairAnswer::Board board{this, m_scene, m_workVoicePlayer, buttons, &*m_correctIndices, true, true, {}};
            // Compares keys and not positions, so either button of the pair counts as correct.
            SamePairAnswer::AnswerAsync(board, index, key == m_doubledKey, voice).Forget();
        });
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_choiceButtons, true);
    // Only on a colour board are the keys colours, which is what makes the cast below valid.
    if (isColor)
        for (size_t i = 0; i < m_choiceButtons.size(); ++i)
            SetColorComponentExtensionMethods::SetColor2(m_choiceButtons[i], static_cast<CommonSpriteColorType>(m_keys[i]));
    data.SetRowTitle({});
}

}  // namespace MyProject::SelectSame
