/*
 * Shows a kanji word as a row of text pieces with readings, and checks the words and pieces such a
 * maze is made of. Setup may show pieces that differ from the word's own; DoOnHit puts the word's
 * own back, in red, and makes them hop while the voice plays. LayOut keeps one text for each piece
 * and has to run before the pieces are written. The Checked functions throw with the caller's
 * where text in front.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/Common/KanjiWordMaze.h"

#include <utility>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/UI/Ruby/TextKatakanaRubyUtils.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Platform/Core/Node.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"

namespace MyProject::KanjiWordMaze {

namespace {

// A vector of TextMesh pointers does not convert to a vector of base pointers, so the pointers are
// copied one by one; the texts themselves are shared.
std::vector<Platform::TextBase*> Bases(const std::vector<Platform::TextMesh*>& texts) { return {texts.begin(), texts.end()}; }
std::vector<const Platform::Component*> Components(const std::vector<Platform::TextMesh*>& texts) { return {texts.begin(), texts.end()}; }

// The cell may go while its voice loads (the child leaves the work): the player is held here, as the
// cell may have been its last holder, and the texts are read through the cell only once it is back.
Platform::Task<> HopToVoiceAsync(Platform::Ref<WordCell> cell, std::shared_ptr<WorkVoicePlayer> player, std::string voiceFileName) {
    // The length is known only once this returns, and the hop needs it to match the voice.
    const float length = co_await player->PlayAsync(std::move(voiceFileName), true);
    WordCell* alive = cell.Get();
    if (!alive) co_return;
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(Components(alive->Texts()), length, true);
}

}  // namespace

void WordCell::Setup(std::shared_ptr<WorkVoicePlayer> workVoicePlayer, const KanjiWordMaster& kanjiWord, const std::vector<KanjiRubyData>& pieces) {
    m_workVoicePlayer = std::move(workVoicePlayer);
    m_kanjiWordMaster = &kanjiWord;
    LayOut(pieces.size());
    TextKatakanaRubyUtils::SetKanjiRubyText(Bases(m_texts), pieces, m_rubySettingAsset);
}

// The old texts are destroyed first, as m_texts holds the pointers to them and is overwritten
// next. At font size 40 the spacing comes to 4.
void WordCell::LayOut(size_t count) {
    for (Platform::TextMesh* text : m_texts) Platform::Destroy(text->GetNode());
    // A character is about a tenth of the font size wide.
    m_texts = CloneExtensionMethods::Clone(m_textSource.Get(), static_cast<int>(count), m_textSource->fontSize() / 10.0f);
}

void WordCell::DoOnHit(Platform::Collider2D*) {
    // A cell that was never set up has no word to show, so a hit does nothing.
    if (!m_kanjiWordMaster) return;
    const std::vector<KanjiRubyData>& pieces = m_kanjiWordMaster->KanjiRubyDatas();
    // Needed when Setup showed another number of pieces, say 3 where the word has 2. It comes
    // before the colouring, since new clones would otherwise miss the red.
    if (m_texts.size() != pieces.size()) LayOut(pieces.size());
    SetColorComponentExtensionMethods::MarkAsRed2(Components(m_texts));
    TextKatakanaRubyUtils::SetKanjiRubyText(Bases(m_texts), pieces, m_rubySettingAsset);
    // Forget lets the hit return at once while the hop goes on alone. Its arguments are passed by
    // value, so the coroutine owns them after this call has ended.
    if (m_workVoicePlayer && !m_texts.empty())
        HopToVoiceAsync(this, m_workVoicePlayer, m_kanjiWordMaster->VoiceFileName()).Forget();
}

const KanjiWordMaster& CheckedWord(const std::string& kanjiWord, const std::string& where) {
    const std::string name = where + "pattern " + kanjiWord + " ";
    const KanjiWordMaster* word = KanjiWordMasterTable::FindByKanjiWord(kanjiWord);
    if (!word) throw Platform::InvalidOperationException(name + "has no word row");
    if (!KanjiGridMazeRows::FitsACell(kanjiWord)) throw Platform::InvalidOperationException(name + "is longer than six characters");
    // A piece without a reading counts as an empty one of 0 characters and passes.
    for (const KanjiRubyData& piece : word->KanjiRubyDatas())
        if (!KanjiGridMazeRows::FitsARuby(piece.Ruby().value_or("")))
            throw Platform::InvalidOperationException(name + "reads " + piece.Ruby().value_or("") + ", over three kana");
    return *word;
}

// The piece's whole kanji text must equal kanji: a piece 学校 is no match for 学. The reference
// points into the word's own pieces and is good only as long as they are.
const KanjiRubyData& CheckedPiece(const KanjiWordMaster& word, const std::string& kanji, const std::string& where) {
    const auto& pieces = word.KanjiRubyDatas();
    const auto piece = std::find_if(pieces.begin(), pieces.end(), [&](const KanjiRubyData& p) { return p.Kanji() == kanji; });
    if (piece == pieces.end()) throw Platform::InvalidOperationException(where + "pattern " + word.KanjiWord() + " does not hold " + kanji);
    return *piece;
}

// Gives pieces.end() when none matches, so test it before use. The iterator lets the caller change
// the piece in place, and adding to or removing from the vector can make it invalid.
std::vector<KanjiRubyData>::iterator FirstPieceOf(std::vector<KanjiRubyData>& pieces, const std::string& kanji) {
    return std::find_if(pieces.begin(), pieces.end(), [&](const KanjiRubyData& p) { return p.Kanji() == kanji; });
}

}  // namespace MyProject::KanjiWordMaze
