/*
 * Fills the derived fields of the sentence rows from their stored columns: sprite paths, joined
 * words and answer lists. The counting row also builds its sentence on request from the
 * counter-number table.
 */
#include "Base/Master/SentencePatternMaster/Master/Generated/Scripts/Runtime/WorkSentencePatternMasters.h"
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMasters.h"
#include "Base/Scripts/Master/HowToCountMaster/SentenceHowToCountUtils.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {

namespace {
std::string SpritePathOf(const std::string& directory, const std::string& file) { return "Sprites/" + directory + "/" + file + ".png"; }
}  // namespace

void WorkSentenceVerb1PatternMaster::Import() {
    a1 = SpritePathOf(b, c);
    a2 = d + e;
    a3 = f + g;
    a4.clear();
    // The correct verb may stand in the source list; it is left out here. With h = "B", the list
    // A, B, C gives A, C.
    for (const std::string& verb : i)
        if (verb != h) a4.push_back(verb);
}

void WorkSentenceAdjective3PatternMaster::Import() {
    a1 = SpritePathOf(b, c);
    a2 = {d, e, f};
    a3 = g - 1;
    // The checked at() throws std::out_of_range unless g is 1 to 3; g = 0 gives -1, which turns
    // into a huge index.
    a4 = a2.at(static_cast<size_t>(a3));
}

const HowToCountTypeNumberMaster* WorkSentenceHowToCount1PatternMaster::HowToCountTypeNumberMaster() const {
    // A linear search; the first row matching both counter and count wins.
    for (const MyProject::HowToCountTypeNumberMaster& row : HowToCountTypeNumberMasterTable::All())
        if (row.GetHowToCountType() == g && row.Number() == f) return &row;
    return nullptr;
}

std::string WorkSentenceHowToCount1PatternMaster::Sentence() const {
    const MyProject::HowToCountTypeNumberMaster* number = HowToCountTypeNumberMaster();
    if (!number)
        throw Platform::InvalidOperationException("how_to_count_type_number マスタに " + std::to_string(static_cast<int>(g)) + " の " + std::to_string(f) +
                                                  " がありません");
    return e + "が  " + number->Text() + "  " + SentenceHowToCountUtils::GetVerb(g);
}

void WorkSentenceHowToCount1PatternMaster::Import() {
    // Directory and file are c and d here, since b holds the category.
    a1 = SpritePathOf(c, d);
}

void WorkSentenceOnomatopoeia1PatternMaster::Import() {
    a1 = {i, j};
    a2 = d + e;
    a3 = SpritePathOf(b, c);
}

void WorkSentenceParticle2PatternMaster::Import() {
    a1 = SpritePathOf(b, c);
    // Subjects and particles alternate in the columns, hence d, f and e, g.
    a2 = {d, f};
    a3 = {e, g};
}

void WorkSentenceSubject1PatternMaster::Import() {
    a1 = SpritePathOf(b, c);
}

void WorkSentenceTime1PatternMaster::Import() {
    a1 = SpritePathOf(b, c);
    // Throws ArgumentException when the column is not an exact time-word name.
    a2 = SentenceTime::TimeTypeExtensionMethods::Parse(d);
}

}  // namespace MyProject
