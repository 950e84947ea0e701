/*
 * Picks clock faces at random and loads their pictures, once for analog and once for digital
 * clocks. Both loaders first choose indexes and then turn them into paths for one shared load.
 * Each pick goes through a picker kept in the run's memory, so one call's choices influence later
 * calls. Analog faces are also limited by size and must differ in colour, while digital faces only
 * have to be different.
 */
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockSpriteLoader.h"
#include <algorithm>
#include <set>
#include "Base/Master/ClockMaster/Master/Generated/Scripts/Runtime/ClockSpriteMasters.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/UsedValues/PickerMemory.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValues.h"
#include "Work/Scripts/Common/Common/Utils/SpritePath.h"

namespace MyProject {

namespace {

// Two separate records, because the same index means a different picture in each set.
struct Memory {
    UsedValues analog{"ClockSpriteLoader"};
    UsedValues digital{"ClockDigitalSpriteLoader"};
};

// Lies outside the face indexes, which start at 0, so it cannot be mistaken for a face.
constexpr int NONE = -1;

// Builds one path per index, in the order the indexes were chosen.
Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> LoadAll(const std::vector<int>& indexes, std::string (*pathOf)(int),
                                                                      const Platform::Component* component) {
    std::vector<SpritePath> paths;
    paths.reserve(indexes.size());
    for (int index : indexes) paths.emplace_back(pathOf(index));
    return SpritePathExtensionMethods::LoadSpritesAsync(paths, component);
}

}  // namespace

std::vector<int> ClockSpriteLoader::ChooseIndexes(std::span<const WorkClockSpriteMaster> rows, int count, int maxSizeId) {
    // Rows past FACE_COUNT are not drawn from, and a shorter table lowers the limit so that
    // indexing stays within the rows.
    const int faces = std::min(FACE_COUNT, static_cast<int>(rows.size()));
    // Colours are counted instead of faces because each colour can be used once per call: three
    // fitting faces in two colours can serve a count of 2 but not 3.
    std::set<std::string> colours;
    for (int i = 0; i < faces; ++i)
        if (rows[static_cast<size_t>(i)].SizeId() <= maxSizeId) colours.insert(rows[static_cast<size_t>(i)].ColorId());
    // Ruling out a shortage here keeps the candidate list below from running empty. A count of 0
    // passes and returns an empty list.
    if (count < 0 || static_cast<int>(colours.size()) < count) {
        throw Platform::InvalidOperationException("ClockSpriteLoader: " + std::to_string(count) + " faces of different colours asked for, " +
                                                  std::to_string(colours.size()) + " colours have a face of size " + std::to_string(maxSizeId) +
                                                  " or smaller");
    }
    UsedValues& picker = PickerMemory::Run<Memory>().analog;
    std::vector<int> chosen;
    for (int n = 0; n < count; ++n) {
        // Rebuilt for each pick, since choosing one face removes every other face of its colour as
        // well.
        std::vector<int> candidates;
        for (int x = 0; x < faces; ++x) {
            const WorkClockSpriteMaster& row = rows[static_cast<size_t>(x)];
            if (row.SizeId() > maxSizeId || std::find(chosen.begin(), chosen.end(), x) != chosen.end()) continue;
            // chosen holds row indexes, so the colour of each earlier pick is looked up in rows
            // again.
            const bool colourTaken = std::any_of(chosen.begin(), chosen.end(), [&](int c) { return rows[static_cast<size_t>(c)].ColorId() == row.ColorId(); });
            if (!colourTaken) candidates.push_back(x);
        }
        // Every colour left has a qualifying face, so there is always a candidate here.
        chosen.push_back(picker.Get(candidates, NONE));
    }
    return chosen;
}

std::string ClockSpriteLoader::GetSpritePath(int index) { return "Sprites/clock/clock_base" + std::to_string(index + 1) + ".png"; }

Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> ClockSpriteLoader::LoadSpriteAtRandomAsync(const Platform::Component* component,
                                                                                                        int count, int maxSizeId) {
    // The choice is made at the call itself, so a request that cannot be met throws here, before
    // any loading starts.
    return LoadAll(ChooseIndexes(WorkClockSpriteMasterTable::All(), count, maxSizeId), &GetSpritePath, component);
}

std::vector<int> ClockDigitalSpriteLoader::ChooseIndexes(int count) {
    // Each round uses up one face, so a round beyond FACE_COUNT would have no candidate left.
    if (count < 0 || count > FACE_COUNT)
        throw Platform::InvalidOperationException("ClockDigitalSpriteLoader: " + std::to_string(count) + " different faces asked for, there are " +
                                                  std::to_string(FACE_COUNT));
    UsedValues& picker = PickerMemory::Run<Memory>().digital;
    std::vector<int> chosen;
    for (int n = 0; n < count; ++n) {
        // Only the faces of this call are excluded here; avoiding those of earlier calls is left
        // to the picker.
        std::vector<int> candidates;
        for (int x = 0; x < FACE_COUNT; ++x)
            if (std::find(chosen.begin(), chosen.end(), x) == chosen.end()) candidates.push_back(x);
        chosen.push_back(picker.Get(candidates, NONE));
    }
    return chosen;
}

std::string ClockDigitalSpriteLoader::GetSpritePath(int index) { return "Sprites/digital_clock/digitalclock" + std::to_string(index + 1) + ".png"; }

Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> ClockDigitalSpriteLoader::LoadSpriteAtRandomAsync(const Platform::Component* component,
                                                                                                               int count) {
    return LoadAll(ChooseIndexes(count), &GetSpritePath, component);
}

}  // namespace MyProject
