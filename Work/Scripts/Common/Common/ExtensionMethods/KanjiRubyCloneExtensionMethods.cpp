/*
 * Builds the row of copies first and writes the pieces into them afterwards. Both public
 * overloads, for TextMesh and for Text, go through the CloneTexts template, so a change there
 * affects both kinds.
 */
#include "Work/Scripts/Common/Common/ExtensionMethods/KanjiRubyCloneExtensionMethods.h"
#include "Base/Scripts/System/KanjiRuby/KanjiRubyData.h"
#include "Base/Scripts/UI/Ruby/TextKatakanaRubyUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Text/Text.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"

namespace MyProject::KanjiRubyCloneExtensionMethods {

namespace {

template <class T>
std::vector<T*> CloneTexts(T* textSource, const std::vector<KanjiRubyData>& kanjiRubyDatas, float layoutSpacing, const IRubySetting& rubySetting) {
    // Comes before the cloning, so a null template throws even when there are no pieces to write.
    if (!textSource) throw Platform::NullReferenceException();
    std::vector<T*> texts = CloneExtensionMethods::Clone(textSource, kanjiRubyDatas, layoutSpacing);
    // Clone is asked for one copy per piece, which keeps both lists in step under one index. Two
    // pieces with spacing 1 stand at x -0.5 and 0.5, the first piece on the left.
    for (size_t i = 0; i < texts.size(); ++i) TextKatakanaRubyUtils::SetKanjiRubyText(texts[i], kanjiRubyDatas[i], rubySetting);
    return texts;
}

}  // namespace

std::vector<Platform::TextMesh*> CloneKanjiRubyTexts(Platform::TextMesh* textSource, const std::vector<KanjiRubyData>& kanjiRubyDatas,
                                                     float layoutSpacing, const IRubySetting& rubySetting) {
    return CloneTexts(textSource, kanjiRubyDatas, layoutSpacing, rubySetting);
}

std::vector<Platform::Text*> CloneKanjiRubyTexts(Platform::Text* textSource, const std::vector<KanjiRubyData>& kanjiRubyDatas, float layoutSpacing,
                                                 const IRubySetting& rubySetting) {
    return CloneTexts(textSource, kanjiRubyDatas, layoutSpacing, rubySetting);
}

}  // namespace MyProject::KanjiRubyCloneExtensionMethods
