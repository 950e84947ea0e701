#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
class Node;
class Sprite;
}  // namespace Platform

namespace MyProject {
class ColumnRowData;
class CommonSpriteMaster;
class IWorkMixScene;
class SpriteButtonWithNumberSimple;
class TraceComponent;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiNumber {

using Pictures = std::vector<SpriteButtonWithNumberSimple*>;

// The numbers of 1 to 10 other than number and at most within from it: the wrong choices beside it.
std::vector<int> NearNumbers(int number, int within);

// The kanji numeral of 1 to 10 (its kanji_voice row); the lookup fails for any other number.
std::string KanjiOf(int number);

// Every picture the number works may count, each variant of a picture group too.
std::vector<const CommonSpriteMaster*> CountedPictures();
// One of them at random; it may come again in a later task.
const CommonSpriteMaster* CountedPictureAtRandom();

// count copies of source at a stored layout for that many within grid (not the one drawn last, none
// of MyProjectConst::ExcludeNames), positions times spacing, all showing sprite. A tap on a picture
// stops the title voice and shows and reads its number: 1, 2, 3 ... in the order the pictures are first
// tapped, the same again on a later tap.
Pictures PlaceCountingPictures(SpriteButtonWithNumberSimple* source, int count, const ColumnRowData& grid, float spacing,
                               const std::shared_ptr<Platform::Sprite>& sprite, IWorkMixScene& scene);

// The counting sequence in kanji numerals over the pictures, from their first, numbers hidden first;
// the last number is read unless skipped.
Platform::Task<> CountAsync(const Pictures& pictures, const Platform::Component* owner, bool isSkipVoice);

// The judging of a kanji button tapped beside counted pictures (the pick works), under one tap block: the
// chosen number is read, the pictures, the question (when there is one) and the button hop right or
// shake wrong. A wrong one is one miss; the right one takes its checkmark, onRight runs, after 1 s the
// pictures count up with the last number read, button and question hop and after 1 s the task ends.
// The caller keeps choice until the routine ends.
struct CountedChoice {
    const Platform::Component* owner = nullptr;
    IWorkMixScene* scene = nullptr;
    Pictures pictures;
    const Platform::Component* button = nullptr;
    const Platform::Component* question = nullptr;
    std::function<void()> onRight;
};
Platform::Task<> AnswerCountedChoiceAsync(const CountedChoice& choice, int chosen, bool isCorrect);

// Where the tracing works place their pictures: from m_largeFrom pictures on the larger grid and the
// whole at m_largeScale, else the smaller grid at full size; positions times m_layoutSpacing.
struct CountedLayout {
    int m_largeFrom = 10;
    int m_smallColumns = 3;
    int m_smallRows = 3;
    int m_largeColumns = 4;
    int m_largeRows = 3;
    float m_largeScale = 0.75f;
    float m_layoutSpacing = 1.8f;

    PLATFORM_RECORD(CountedLayout, m_largeFrom, m_smallColumns, m_smallRows, m_largeColumns, m_largeRows, m_largeScale, m_layoutSpacing)
};

// The pictures of the tracing works, set up with their tracing: the picture's sprite loaded and the
// tracing of kanji set up together (onTraced once it is traced whole), then count pictures placed under
// base, which is scaled as a whole. The caller keeps parts until the set-up ends.
struct TracedCount {
    const Platform::Component* owner = nullptr;
    IWorkMixScene* scene = nullptr;
    SpriteButtonWithNumberSimple* source = nullptr;
    Platform::Node* base = nullptr;
    TraceComponent* trace = nullptr;
    const CountedLayout* layout = nullptr;
};
Platform::Task<Pictures> SetupTracedCountAsync(const TracedCount& parts, int count, std::string kanji, const CommonSpriteMaster* picture,
                                               std::function<void()> onTraced);

}  // namespace MyProject::Kanji::KanjiNumber
