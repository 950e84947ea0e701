/*
 * Sets up a screen where a sentence is cut into eight tappable pieces, laid out in three lines
 * that share a left edge, and judges the piece tapped. SetupAsync checks the template's lists,
 * picks the problem, clones the buttons, waits for the picture and only then fills in texts,
 * parents and positions. The index k ties everything together: m_choices, m_textButtons,
 * m_underlineColors and the line ranges all count the pieces in the order Pieces returns them.
 * AnswerAsync later uses the same index to compare the tapped piece with the problem's correct
 * word.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceQuestion/Scripts/SentenceQuestion2/SentenceQuestion2Controller.h"

#include <algorithm>
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ColorUtils.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ComponentExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ITextAlignner.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentenceChoice/ChoiceTapAnswer.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceQuestion/Master/Generated/Scripts/Runtime/WorkSentenceQuestion1PatternMaster.h"

namespace MyProject::SentenceQuestion::SentenceQuestion2 {

PLATFORM_REGISTER_COMPONENT(SentenceQuestion2Controller, SentenceQuestion2Controller);

namespace {

// The pieces of each line: the time; the subject to the first target's particle; the rest.
constexpr size_t kLineStarts[] = {0, 1, 5, 8};

// Throws for the first list that is too short; longer lists pass and their extra entries are not
// needed. The spacings of the first line are left unchecked because that line has one piece and so
// no gap.
void CheckTemplate(const SentenceQuestion2Controller& self) {
    const auto need = [](size_t have, size_t want, const char* what) {
        if (have < want)
            throw MasterDataException(std::string("SentenceQuestion2: ") + what + " has " + std::to_string(have) + " entries, it needs " +
                                      std::to_string(want));
    };
    need(self.m_underlineColors.size(), SentenceQuestion2Controller::kPieceCount, "m_underlineColors");
    // The second line holds pieces 1 to 4, four pieces with three gaps; the third holds pieces 5
    // to 7, three pieces with two gaps.
    need(self.m_secondTextButtonLayoutSpacings.size(), 3, "m_secondTextButtonLayoutSpacings");
    need(self.m_thirdTextButtonLayoutSpacings.size(), 2, "m_thirdTextButtonLayoutSpacings");
}

}  // namespace

// The order is a contract with kLineStarts and the underline colours: moving a piece here moves it
// to another line or colour. problem.row must not be null.
std::vector<std::string> SentenceQuestion2Controller::Pieces(const Problem& problem) {
    const WorkSentenceQuestion1PatternMaster& row = *problem.row;
    return {problem.words[0], problem.words[1], row.SubjectParticle(), problem.words[2], row.Target1Particle(),
            problem.words[3], row.Target2Particle(), problem.verb};
}

std::string SentenceQuestion2Controller::Label(const std::string& piece, const Platform::Color& underline) {
    return "<u color=#" + Sorvel::ColorUtils::ToRGBHtmlStringLower(underline) + ">" + piece + "</u>";
}

Platform::Task<> SentenceQuestion2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Runs before anything is cloned, since the label loop below indexes m_underlineColors without
    // a bounds check.
    CheckTemplate(*this);
    m_scene = setupData.WorkMixScene();
    m_problem = ChooseProblem(setupData);
    m_choices = Pieces(m_problem);
    m_textButtons = CloneExtensionMethods::Clone(m_textButtonSource.Get(), static_cast<int>(kPieceCount));

    const Platform::Ref<Platform::Component> alive(this);
    const auto sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(*m_problem.row, this);
    // The component can be destroyed while the picture loads, so no member may be touched after
    // the wait until this check has passed.
    if (!alive) co_return;
    SpriteRendererExtensionMethods::SetSpriteAndScale(m_spriteRenderer.Get(), sprite);
    m_questionText->SetText(m_problem.questionLine);

    std::vector<std::string> labels;
    for (size_t k = 0; k < kPieceCount; ++k) labels.push_back(Label(m_choices[k], m_underlineColors[k]));
    ISetupWithButtonExtensionMethods::Setup(m_textButtons, labels,
                                            [this](int index, ClickableCharacterText* button) { return AnswerAsync(index, button); });

    const std::vector<Platform::Node*> parents = {m_firstParent.Get(), m_secondParent.Get(), m_thirdParent.Get()};
    const std::vector<const std::vector<float>*> spacings = {&m_firstTextButtonLayoutSpacings, &m_secondTextButtonLayoutSpacings,
                                                             &m_thirdTextButtonLayoutSpacings};
    std::vector<std::vector<ClickableCharacterText*>> lines(3);
    for (size_t line = 0; line < 3; ++line) {
        for (size_t k = kLineStarts[line]; k < kLineStarts[line + 1]; ++k) {
            Sorvel::ComponentExtensionMethods::SetParent(m_textButtons[k], parents[line]);
            m_textButtons[k]->GetNode()->SetLocalPosition({0, 0, 0});
            lines[line].push_back(m_textButtons[k]);
        }
    }
    m_sequenceIn = TweenSequenceInExtensionMethods::TweenSequenceIn(m_textButtons);
    for (size_t line = 0; line < 3; ++line) ITextAlignnerExtensionMethods::Align(lines[line], *spacings[line]);
    ClickableCharacterTextExtensionMethods::UpdateBoxCollider2DSize(m_textButtons, m_textButtonBoxCollider2DSizeOffset);
    ClickableCharacterTextExtensionMethods::UpdateTweenCheckmarkLocalPosition(m_textButtons, m_textButtonTweenCheckmarkLocalPositionOffset);

    // All three lines start where the widest one does.
    float edge = lines[0].front()->LocalEdgeLeft();
    for (const auto& line : lines) edge = std::min(edge, line.front()->LocalEdgeLeft());
    // Every button of a line moves by the same amount, which keeps the gaps Align made. With left
    // edges at -3, -5 and -4, edge is -5 and the lines shift by -2, 0 and -1.
    for (const auto& line : lines) {
        const float shift = edge - line.front()->LocalEdgeLeft();
        for (ClickableCharacterText* button : line) Sorvel::ComponentExtensionMethods::AddLocalPositionX(button, shift);
    }
    setupData.SetRowTitle({});
}

Platform::Task<> SentenceQuestion2Controller::AnswerAsync(int index, ClickableCharacterText* button) {
    // Compares text, not position, so if two pieces read the same as the correct word, either one
    // is right. The at() call throws on an index outside the pieces.
    const bool isCorrect = m_choices.at(static_cast<size_t>(index)) == m_problem.correctWord;
    return SentenceChoice::AnswerTapAsync(this, *m_scene, "SentenceQuestion2.Answer", isCorrect, {m_spriteRenderer.Get(), button},
                                          [button] { SetColorComponentExtensionMethods::MarkAsRed2(button); });
}

}  // namespace MyProject::SentenceQuestion::SentenceQuestion2
