/*
 * Lays out a sentence row around an open gap and later writes the answer there; Open comes first,
 * because Fill does not align the row again and relies on the room Open left.
 */
#include "ComprehensionTest/Common/Controller/SentenceGap.h"
#include "Base/Scripts/UI/TextHelpers/MyProject_Text_TextExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Utils/RowAligner.h"
#include "Work/Scripts/Common/Common/Utils/SentenceSquareSpriteRenderer.h"

namespace MyProject::SentenceGap {

void Open(Platform::TextMesh& gap, const std::vector<std::string>& choices, const std::vector<Platform::TextBase*>& row, float layoutSpacing,
          SentenceSquareSpriteRenderer& square) {
    // With choices of two and four letters, the four-letter one is set here and the row is spaced
    // for it. Alignment and the square must both come before the question mark replaces this text,
    // or they would fit the mark instead.
    gap.SetText(Sorvel::StringExtensionMethods::MaxByLength(choices));
    Text_TextAlignner::Align(row, layoutSpacing);
    square.Setup(&gap);
    MyProject_Text_TextExtensionMethods::SetAquaQuestionText(&gap);
}

void Fill(Platform::TextMesh& gap, const std::string& answer, SentenceSquareSpriteRenderer* square) {
    gap.SetText(answer);
    MyProject_Text_TextExtensionMethods::MarkAsRed(&gap);
    TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(&gap);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(&gap);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOut(square);
}

}  // namespace MyProject::SentenceGap
