/*
 * Gathers one value from each of several word rows, either the character readings or the word
 * text, in the order of the rows; the result holds copies, and the row pointers must not be null.
 */
#pragma once
#include <span>
#include <string>
#include <vector>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasBackground.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSprite.h"
#include "Base/Scripts/System/KanjiRuby/KanjiRubyData.h"

namespace MyProject {

namespace KanjiWordMasterExtensionMethods {
std::vector<std::vector<KanjiRubyData>> GetKanjiRubyDatasArray(std::span<const KanjiWordMaster* const> rows);
std::vector<std::string> GetKanjiWords(std::span<const KanjiWordMaster* const> rows);
}  // namespace KanjiWordMasterExtensionMethods

}  // namespace MyProject
