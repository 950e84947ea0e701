/*
 * Registers the controller as a component; its behaviour comes from KanjiWordChoiceCore and the
 * header's two name overrides.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore30/KanjiCore30Controller.h"

#include "Platform/Core/TypeRegistry.h"

namespace MyProject::Kanji::KanjiCore::KanjiCore30 {

PLATFORM_REGISTER_COMPONENT(KanjiCore30Controller, KanjiCore30Controller);

}  // namespace MyProject::Kanji::KanjiCore::KanjiCore30
