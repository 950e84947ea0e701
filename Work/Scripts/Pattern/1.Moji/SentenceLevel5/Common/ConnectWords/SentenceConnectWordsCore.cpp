/*
 * Runs a task in which two pictured sentences are joined by lines to their two words. SetupAsync
 * draws the sentences, shuffles the words, loads the pictures and fills the screen, then hands
 * AnswerAsync to the drag component as the handler for a finished line. State for one set-up lives
 * in a shared Closure, which the component, the line handler and a running answer hold together.
 * AnswerAsync finds which sentence and word were joined, plays the result and counts right lines;
 * the second one waits for its reading and a pause before it reports to the scene.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/ConnectWords/SentenceConnectWordsCore.h"

#include <algorithm>
#include <utility>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/UI/TextHelpers/MyProject_Text_TextExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ComponentExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/SentenceLevel5ExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/ConnectWords/ConnectWordsSource.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentencePieces.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentenceSourceRows.h"

namespace MyProject::SentenceLevel5 {

PLATFORM_REGISTER_COMPONENT(SentenceConnectWordsCore, SentenceConnectWordsCore);

// State of one set-up, shared by pointer so that an answer or a reading still running keeps it
// alive. The three lists use two orders: sentences and texts go by sentence index, words by place
// on the right, so words[i] need not belong to sentences[i]. The controller, scene and text
// pointers are not owned.
struct SentenceConnectWordsCore::Closure {
    SentenceConnectWordsCore* controller = nullptr;
    IWorkMixScene* workMixScene = nullptr;
    std::shared_ptr<WorkVoicePlayer> workVoicePlayer;
    std::vector<ConnectSentence> sentences;
    std::vector<std::string> words;
    std::vector<std::vector<Platform::TextMesh*>> texts;  // per sentence, in reading order
    int correctCount = 0;
};

namespace {
// Stands in while m_closure is null, so the getters can return a reference that stays valid. Its
// lists are empty: Sentences() and Words() then give empty lists, while SentenceTexts(i) and
// Blank(i) throw from at() for any index.
const SentenceConnectWordsCore::Closure kNotSetUp;
// The second right line ends the task, whatever the number of panels.
constexpr int kRightLines = 2;

// Finds a panel by identity, not by the word it holds, and gives -1 when the panel is not in this
// list. AnswerAsync uses that -1 to tell the left side from the right.
template <class T>
int IndexOf(const std::vector<Platform::Ref<T>>& panels, const Particle3::IPanel* panel) {
    for (size_t i = 0; i < panels.size(); ++i)
        if (static_cast<const Particle3::IPanel*>(panels[i].Get()) == panel) return static_cast<int>(i);
    return -1;
}
}  // namespace

const std::vector<ConnectSentence>& SentenceConnectWordsCore::Sentences() const { return (m_closure ? *m_closure : kNotSetUp).sentences; }
const std::vector<std::string>& SentenceConnectWordsCore::Words() const { return (m_closure ? *m_closure : kNotSetUp).words; }

const std::vector<Platform::TextMesh*>& SentenceConnectWordsCore::SentenceTexts(int i) const {
    return (m_closure ? *m_closure : kNotSetUp).texts.at(static_cast<size_t>(i));
}

Platform::TextMesh* SentenceConnectWordsCore::Blank(int i) const {
    const size_t blank = Sentences().at(static_cast<size_t>(i)).blank;
    return blank == kNoBlank ? nullptr : SentenceTexts(i).at(blank);
}

Platform::Task<> SentenceConnectWordsCore::SetupAsync(const WorkMixPatternSetupData& given) {
    // Copied into the coroutine's frame because the parameter is only a reference, and the set-up
    // data is still needed after the pictures have loaded.
    const WorkMixPatternSetupData setupData = given;
    auto closure = std::make_shared<Closure>();
    closure->controller = this;
    closure->workMixScene = setupData.WorkMixScene();
    closure->workVoicePlayer = WorkVoicePlayer::Create(this, setupData.WorkMixScene());

    const WorkRow& row = setupData.Row();
    WorkRowTables& tables = setupData.Tables();
    const IConnectWordsSource& source = FindConnectWordsSource(row.String("source"));
    const WorkTaskPatternMaster& task =
        SentenceSourceRows::CheckedTaskRow(setupData, [&](int patternId) { source.Build(tables, patternId); });
    // The two pictures with their words are the question, in either order.
    closure->sentences = AskedInScene::DrawNew([&] { return source.Build(tables, UsedPatternIds::GetUnusedPatternId(task)); },
                                               [](const std::vector<ConnectSentence>& sentences) {
                                                   // Builds the key that says whether a question was
                                                   // already asked. Pictures "p1" and "p2" with words
                                                   // "a" and "b" give the parts "p1>a" and "p2>b".
                                                   // Pieces, blank and voice are not in the key, so
                                                   // tasks that differ only there count as the same
                                                   // question.
                                                   std::vector<std::string> parts;
                                                   for (const ConnectSentence& s : sentences) parts.push_back(s.spritePath + ">" + s.word);
                                                   return "connect:" + AskedInScene::Unordered(std::move(parts));
                                               });
    // Stays in sentence order: entry i is the right word of sentence i. The left panels and the
    // blank width are set from this list, the right side from the shuffled one.
    std::vector<std::string> correctWords;
    for (const ConnectSentence& sentence : closure->sentences) correctWords.push_back(sentence.word);
    // The words may keep the order of their sentences.
    closure->words = Sorvel::EnumerableExtensionMethods::ShuffleSafe(correctWords);

    std::vector<std::shared_ptr<Platform::Sprite>> sprites;
    // The component can be destroyed while a picture loads, so this reference is tested after each
    // wait before any member is touched.
    const Platform::Ref<Platform::Component> alive(this);
    for (const ConnectSentence& sentence : closure->sentences) {
        sprites.push_back(co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(sentence.spritePath, this));
        if (!alive) co_return;
    }
    // Set only once both pictures are there, so the getters show no task while loading is under
    // way. Nothing below waits, so the rest of the set-up runs in one go.
    m_closure = closure;
    // Both blanks (and their squares) take the width of the longer word, whichever sentence has it.
    const std::string sizing = Sorvel::StringExtensionMethods::MaxByLength(correctWords);
    // Must run in index order, since ShowSentence appends to closure->texts and texts[i] has to
    // belong to sentences[i]. For the word texts the same i is a place on the right, not the
    // sentence's own word.
    for (size_t i = 0; i < closure->sentences.size(); ++i) {
        SpriteRendererExtensionMethods::SetSpriteAndScale(m_spriteRenderers.at(i).Get(), sprites[i]);
        ShowSentence(*closure, static_cast<int>(i), sizing, row.Float("spacing"));
        m_wordTexts.at(i)->SetText(closure->words[i]);
    }
    std::vector<Particle3::EmptyPanel*> left, right;
    for (const auto& panel : m_leftPanels) left.push_back(panel.Get());
    for (const auto& panel : m_rightPanels) right.push_back(panel.Get());
    // Each panel is given the word it stands for. With sentence words {a, b} shuffled to {b, a},
    // left 0 and right 1 both hold a, so a line between them is right.
    Particle3::EmptyPanelExtensionMethods::Setup(left, correctWords);
    Particle3::EmptyPanelExtensionMethods::Setup(right, closure->words);

    std::vector<Platform::Component*> panels;
    for (const auto& panel : m_panels) panels.push_back(panel.Get());
    TweenSequenceInExtensionMethods::TweenSequenceIn(panels);
    // Sentence texts and right-hand words go into one list so that they share one size. The
    // adjustment is not awaited, so the set-up ends without it.
    if (row.Bool("sameFontSize")) {
        std::vector<Platform::TextBase*> texts;
        for (size_t i = 0; i < closure->sentences.size(); ++i) {
            for (Platform::TextMesh* text : closure->texts[i]) texts.push_back(text);
            texts.push_back(m_wordTexts.at(i).Get());
        }
        ClickableCharacterTextExtensionMethods::UpdateMinFontSizeDelay(std::move(texts)).Forget();
    }
    // Captures the closure by value, so the handler has the state for as long as the drag
    // component keeps it.
    std::function<Platform::Task<>(Particle3::IPanel*, Particle3::IPanel*, DragConnectComponentLine*, bool)> onHit =
        [closure](Particle3::IPanel* start, Particle3::IPanel* end, DragConnectComponentLine* line, bool isCorrect) {
            return AnswerAsync(closure, start, end, line, isCorrect);
        };
    m_dragConnectComponent->Setup<Particle3::IPanel>(closure->workMixScene, {}, std::move(onHit));
    setupData.SetRowTitle({});
}

// Makes the texts of one sentence and appends them to the closure. With a blank, the square is
// fitted behind that text and the text gets the question look; without one, the square is hidden.
void SentenceConnectWordsCore::ShowSentence(Closure& closure, int i, const std::string& sizing, float spacing) {
    const ConnectSentence& sentence = closure.sentences.at(static_cast<size_t>(i));
    closure.texts.push_back(ShowPieces(m_pieceSources.at(static_cast<size_t>(i)).Get(), sentence.pieces, sentence.blank, sizing, spacing, m_lineSpacing));
    SentenceSquareSpriteRenderer* square = Square(i);
    if (sentence.blank == kNoBlank) {
        Sorvel::ComponentExtensionMethods::SetActive(square, false);
        return;
    }
    // The entry just appended. The blank is an index into the pieces and works here because there
    // is one text per piece.
    Platform::TextMesh* blank = closure.texts.back().at(sentence.blank);
    square->Setup(blank);
    MyProject_Text_TextExtensionMethods::SetAquaQuestionText(blank);
}

Platform::Task<> SentenceConnectWordsCore::AnswerAsync(std::shared_ptr<Closure> closure, Particle3::IPanel* startPanel,
                                                       Particle3::IPanel* endPanel, DragConnectComponentLine* line, bool isCorrect) {
    // Held in the coroutine's frame, so taps stay blocked until this answer returns: at once for a
    // wrong or first right line, after the scene's Answer() for the second.
    auto block = TapBlocker::Block("SentenceConnectWords.Answer");
    SentenceConnectWordsCore* self = closure->controller;
    // A line may run from either side.
    int i = IndexOf(self->m_leftPanels, startPanel);
    if (i < 0) i = IndexOf(self->m_leftPanels, endPanel);
    int j = IndexOf(self->m_rightPanels, startPanel);
    if (j < 0) j = IndexOf(self->m_rightPanels, endPanel);
    // For a line from right 1 to left 0, the start is not found on the left but the end is, which
    // gives i = 0 and j = 1. If both ends are on one side, an index stays -1 and the line is
    // dropped without sound or miss.
    if (i < 0 || j < 0) co_return;

    const ConnectSentence& sentence = closure->sentences.at(static_cast<size_t>(i));
    const std::vector<Platform::TextMesh*>& sentenceTexts = closure->texts.at(static_cast<size_t>(i));
    Platform::TextMesh* word = self->WordText(j);
    Platform::TextMesh* blank = sentence.blank == kNoBlank ? nullptr : sentenceTexts.at(sentence.blank);
    // The texts the line marks: the blank and the word, or the whole sentence and the word.
    std::vector<Platform::TextMesh*> texts = blank ? std::vector<Platform::TextMesh*>{blank} : sentenceTexts;
    texts.push_back(word);
    const std::string voiceFileName = sentence.voiceFileName;
    // The reading of the first right line may still be going, as that answer did not wait for it.
    closure->workVoicePlayer->Stop();
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(self->Picture(i), isCorrect);
    // An earlier wrong line may have left its effect on these texts, so it is stopped before a new
    // one starts or they turn red.
    for (Platform::TextMesh* text : texts) TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(text);
    if (!isCorrect) {
        for (Platform::TextMesh* text : texts) TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(text);
        closure->workMixScene->Miss();
        co_return;
    }
    // The word goes in before the reading starts, so the blank's text hops with it as part of the
    // sentence.
    if (blank) {
        TweenFadeOutOneShotExtensionMethods::PlayFadeOut(self->Square(i));
        blank->SetText(closure->words.at(static_cast<size_t>(j)));
        TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(blank);
    }
    for (Platform::TextMesh* text : texts) CommonSpriteColorTypeExtensionMethods::SetColor(*text, CommonSpriteColorType::RED);
    if (line) line->PlayCorrect();
    // The sentence is read as it stands: a filled blank in it, else the word after it or before it.
    std::vector<Platform::TextMesh*> reads = sentenceTexts;
    // Sentence texts [A, B] and word W are read as [W, A, B] when the word comes first, else as
    // [A, B, W]. A filled blank already holds the word, so the right-hand text is left out.
    if (!blank) reads.insert(sentence.isWordReadFirst ? reads.begin() : reads.end(), word);
    Platform::Task<> reading = SentenceLevel5ExtensionMethods::PlayCharTweenerJumpAsync(reads, closure->workVoicePlayer.get(), voiceFileName);
    // The first right line frees the screen at once; its reading goes on beside the next line.
    if (++closure->correctCount < kRightLines) {
        // The reading uses a bare pointer to the closure's voice player, so the closure is passed
        // along to outlive this coroutine.
        SentenceLevel5ExtensionMethods::ForgetHolding(closure, std::move(reading));
        co_return;
    }
    // From here the method waits, and self is a plain pointer, so the component is checked after
    // the reading and again after the pause.
    const Platform::Ref<Platform::Component> alive(self);
    co_await std::move(reading);
    if (!alive) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(self);
    if (!alive) co_return;
    co_await closure->workMixScene->Answer();
}

}  // namespace MyProject::SentenceLevel5
