/*
 * Registers the controller as a component; its behaviour comes from KanjiWordChoiceCore and the
 * header's two name overrides.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore27/KanjiCore27Controller.h"

#include "Platform/Core/TypeRegistry.h"

namespace MyProject::Kanji::KanjiCore::KanjiCore27 {

PLATFORM_REGISTER_COMPONENT(KanjiCore27Controller, KanjiCore27Controller);

}  // namespace MyProject::Kanji::KanjiCore::KanjiCore27
