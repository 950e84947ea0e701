/*
 * Prepares a colour-to-picture task: the pattern asked, its picture and, on request, its partner.
 * Draw takes hold of the pattern and picture tables, has the task table validated and then draws a
 * pattern id from the task's row. The other members rely on Draw having run, because the table
 * pointers are null until then. The free lookups take their tables as arguments, which lets
 * Validate use them before any pattern is drawn, while the members pass in the held tables.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectColorPicture/Scripts/Common/ColorPictureScreen.h"

#include <algorithm>
#include <utility>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Common/Rows/TaskPatternRows.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectColorPicture/Master/Generated/Scripts/Runtime/WorkSelectColorPicture1PatternMaster.h"

namespace MyProject::SelectColorPicture {

namespace {
// A number read from the table that matches no listed colour fails here just as the none value
// does.
bool IsNamedColor(CommonSpriteColorType type) {
    const auto& all = CommonSpriteColorTypeUtils::ALL_WITHOUT_NONE;
    return std::find(all.begin(), all.end(), type) != all.end();
}

// Returns null for a missing row, so that Validate can report it with the task's name; SpriteRowOf
// throws its own message instead.
const WorkSamplePictureMaze1PatternMaster* FindSpriteRow(const ColorPattern& pattern, const SpriteTable& sprites) {
    return TaskPatternRows::Find(sprites, pattern.SpriteId());
}
}  // namespace

const WorkSamplePictureMaze1PatternMaster& SpriteRowOf(const ColorPattern& pattern, const SpriteTable& sprites) {
    const WorkSamplePictureMaze1PatternMaster* row = FindSpriteRow(pattern, sprites);
    if (!row)
        throw Platform::InvalidOperationException("colour pattern " + std::to_string(pattern.PatternId()) + ": no picture pair " +
                                                  std::to_string(pattern.SpriteId()));
    return *row;
}

// Picture numbers count from 1 and the path list from 0, so number 2 reads index 1. The at call
// throws if the pair lists fewer paths.
const std::string& PicturePathOf(const ColorPattern& pattern, const SpriteTable& sprites) {
    const int number = pattern.SpriteNumber();
    if (number != 1 && number != 2)
        throw Platform::InvalidOperationException("colour pattern " + std::to_string(pattern.PatternId()) + ": picture number " +
                                                  std::to_string(number) + " is neither 1 nor 2");
    return SpriteRowOf(pattern, sprites).SpritePaths().at(static_cast<size_t>(number - 1));
}

// Stops at the first fault by throwing. The tests build on each other, so their order matters: a
// row must be found before its fields are read.
void Validate(const TaskTable& tasks, const std::string& tableName, const PatternTable& patterns, const SpriteTable& sprites, bool withPartner) {
    for (const WorkTaskPatternMaster& row : tasks) {
        const std::string task = tableName + " task " + std::to_string(row.TaskId()) + ": ";
        // Without this test the loop below would simply pass over a row that has no ids, and Draw
        // would have nothing to draw from.
        if (row.PatternIds().empty()) throw Platform::InvalidOperationException(task + "no pattern");
        for (int id : row.PatternIds()) {
            const std::string where = task + "pattern " + std::to_string(id) + ": ";
            // This always throws, which is why found, pair and partner can be dereferenced right
            // after their null tests.
            auto fail = [&](const std::string& why) { throw Platform::InvalidOperationException(where + why); };
            const ColorPattern* found = TaskPatternRows::Find(patterns, id);
            if (!found) fail("no row");
            const ColorPattern& pattern = *found;
            const WorkSamplePictureMaze1PatternMaster* pair = FindSpriteRow(pattern, sprites);
            if (!pair) fail("no picture pair " + std::to_string(pattern.SpriteId()));
            SamplePictureUtils::CheckPattern(*pair, where);
            if (pattern.SpriteNumber() != 1 && pattern.SpriteNumber() != 2)
                fail("picture number " + std::to_string(pattern.SpriteNumber()) + " is neither 1 nor 2");
            if (!IsNamedColor(pattern.ColorType())) fail("colour " + std::to_string(static_cast<int>(pattern.ColorType())) + " has no name");
            // Skips only the partner tests, so a screen without partners accepts a pattern whose
            // partner id leads nowhere.
            if (!withPartner) continue;
            const ColorPattern* partner = TaskPatternRows::Find(patterns, pattern.IncorrectPatternId());
            if (!partner) fail("no partner " + std::to_string(pattern.IncorrectPatternId()));
            // A partner the child could not tell from the pattern would make either answer right.
            if (partner == &pattern) fail("its own partner");
            // The partner's pair and number are tested before PicturePathOf is called on it, since
            // that function's own exceptions would not name the task.
            const WorkSamplePictureMaze1PatternMaster* partnerPair = FindSpriteRow(*partner, sprites);
            if (!partnerPair || (partner->SpriteNumber() != 1 && partner->SpriteNumber() != 2))
                fail("partner " + std::to_string(partner->PatternId()) + " has no picture");
            if (partner->ColorType() == pattern.ColorType()) fail("partner " + std::to_string(partner->PatternId()) + " of the same colour");
            // Compares paths rather than ids: two patterns with different ids may use the same
            // pair and picture number, and would then look alike.
            if (PicturePathOf(*partner, sprites) == PicturePathOf(pattern, sprites))
                fail("partner " + std::to_string(partner->PatternId()) + " shows the same picture");
        }
    }
}

// Call this before using Asked, Partner, PathOf, MaterialOf or Scene. VoicePlayer may be used only
// if withVoicePlayer was true, as its pointer is otherwise never set here.
void ColorPictureScreen::Draw(const WorkMixPatternSetupData& setupData, bool withPartner, bool withVoicePlayer) {
    m_scene = setupData.WorkMixScene();
    if (withVoicePlayer) m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    WorkRowTables& tables = setupData.Tables();
    // Holding the tables in members keeps the rows alive that m_asked and m_partner point into.
    m_patterns = KanaTaskTable::Held(tables.Get<ColorPattern>("patterns"));
    m_sprites = KanaTaskTable::Held(tables.Get<WorkSamplePictureMaze1PatternMaster>("sprites"));
    // The check reads m_patterns and m_sprites, so both must be set before this call.
    const WorkTaskPatternMaster& row = KanaTaskTable::FindTaskRow<WorkTaskPatternMaster>(
        setupData, [&](const TaskTable& own, const std::string& name) { Validate(own, name, *m_patterns, *m_sprites, withPartner); });
    m_asked = TaskPatternRows::Find(*m_patterns, UsedPatternIds::Get(row.PatternIds()));
    if (!m_asked) throw Platform::InvalidOperationException(setupData.Row().TablePath("tasks") + ": no pattern drawn");
    // Cleared first, so Partner() gives null on a screen that shows none, even if Draw runs a
    // second time.
    m_partner = nullptr;
    if (!withPartner) return;
    m_partner = TaskPatternRows::Find(*m_patterns, m_asked->IncorrectPatternId());
    if (!m_partner)
        throw Platform::InvalidOperationException("colour pattern " + std::to_string(m_asked->PatternId()) + ": no partner " +
                                                  std::to_string(m_asked->IncorrectPatternId()));
}

// The paths are taken by value, so the coroutine owns them while it is suspended. Sprite i belongs
// to path i.
Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> ColorPictureScreen::LoadAsync(std::vector<std::string> paths) {
    // All loads run at once.
    std::vector<Platform::Task<std::shared_ptr<Platform::Sprite>>> loads;
    loads.reserve(paths.size());
    for (std::string& path : paths) loads.push_back(ILoadableSpriteExtensionMethods::LoadSpriteAsync(std::move(path), this));
    std::vector<std::shared_ptr<Platform::Sprite>> sprites;
    // Awaiting in starting order keeps the result in path order, whichever load finishes first.
    for (auto& load : loads) sprites.push_back(co_await load);
    co_return sprites;
}

// Only the pair row goes in, not the picture number or the colour, so both pictures of a pair get
// the same crop.
std::shared_ptr<Platform::Material> ColorPictureScreen::MaterialOf(const ColorPattern& pattern) {
    return m_utils.CreateMaterial(this, SpriteRowOf(pattern));
}

const std::string& ColorPictureScreen::PathOf(const ColorPattern& pattern) const { return PicturePathOf(pattern, *m_sprites); }

const WorkSamplePictureMaze1PatternMaster& ColorPictureScreen::SpriteRowOf(const ColorPattern& pattern) const {
    // The namespace is needed: a plain SpriteRowOf would find this member, which takes one
    // argument, and hide the free function.
    return SelectColorPicture::SpriteRowOf(pattern, *m_sprites);
}

}  // namespace MyProject::SelectColorPicture
