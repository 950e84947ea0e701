/*
 * Shows a direction maze whose cells name their way by a kanji. Arrow turns a direction value into
 * a character and a colour, while the controller only clears the row title and hands the rest to
 * the shared core controller, giving it the arrow component as the source for cells.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiMaze/KanjiMaze1/KanjiMaze1Controller.h"

#include <array>
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(KanjiMaze1::Arrow, KanjiMaze1Arrow);
PLATFORM_REGISTER_COMPONENT(KanjiMaze1Controller, KanjiMaze1Controller);

namespace KanjiMaze1 {

const std::string& Arrow::Kanji(ArrowMaze1Core::DirectionType direction) {
    // In the order of the way values: LEFT, UP, RIGHT, DOWN.
    static const std::array<std::string, 4> kKanji{"左", "上", "右", "下"};
    const int value = static_cast<int>(direction);
    // The range is tested on the signed value, so a negative way throws here and never becomes an
    // index.
    if (value < 0 || value >= static_cast<int>(kKanji.size()))
        throw Platform::ArgumentOutOfRangeException("directionType: " + std::to_string(value) + " is no way");
    return kKanji[static_cast<size_t>(value)];
}

void Arrow::Setup(ArrowMaze1Core::DirectionType direction, const std::vector<CommonSpriteColorType>& colours) {
    m_text->SetText(Kanji(direction));
    m_direction = direction;
    // The way's value is also the index into colours: DOWN takes entry 3, so a list of three
    // colours makes at() throw for it.
    m_text->SetColor(CommonSpriteColorTypeExtensionMethods::GetStrongColor(colours.at(static_cast<size_t>(direction))));
}

}  // namespace KanjiMaze1

Platform::Task<> KanjiMaze1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    setupData.SetRowTitle({});
    co_await m_coreController->SetupAsync(setupData, m_arrowSource.Get());
}

}  // namespace MyProject
