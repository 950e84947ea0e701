/*
 * Runs a paying task in which the price is the sum of a row's values and each release compares the
 * money on the tray with it. SetupAsync picks the row, product and picture, clones and scatters
 * the pieces, and gives each one callbacks into this controller. The tray callbacks keep m_onTray
 * current and refresh the shown total at once, while the end of a drag starts AnswerAsync, which
 * judges that same list. m_currentValue holds the total at the previous release, so speech and
 * misses react to a change and not to each drop.
 */
#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/MoneyCoinMatch/MoneyCoinMatchController.h"
#include "Work/Scripts/Common/Common/Component/MoneyButton/MoneyAmountText.h"
#include <algorithm>
#include <numeric>
#include "Base/Master/MoneyMaster/Master/Generated/Scripts/Runtime/WorkMoneyCoinMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyCoinVoicePlayer.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/OneShotTween/ITweenOneShot.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/CircleCollisionUtils.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/EngineRandom.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/Text.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot1To1/TweenScaleOneShot1To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Utils/Tray.h"
#include "Work/Scripts/Common/Rows/Money/MoneyTotalRows.h"

#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/Common/MoneyTaskTable.h"

namespace MyProject::MoneyCoinMatch {

PLATFORM_REGISTER_COMPONENT(MoneyCoinMatchController, MoneyCoinMatchController);

namespace {
int Sum(const std::vector<int>& values) { return std::accumulate(values.begin(), values.end(), 0); }
// Where fresh copies wait: they are active while the voices load, but get their real place only in
// PhysicsMoneyCoin::Setup.
constexpr glm::vec3 kFarAway{9999.0f, 9999.0f, 9999.0f};
}  // namespace

// Positions should come in far outside the area, as Data's defaults do. A piece not yet placed
// then blocks nobody, and each piece is in effect tested against those placed before it.
void MoneyCoinMatchController::Scatter(std::vector<Data>& datas, glm::vec2 areaSize) {
    const glm::vec2 half = areaSize * 0.5f;
    for (Data& data : datas) {
        glm::vec2 point{};
        // Attempts 0 to 9 are tested and attempt 10 leaves before the test. The bound keeps a
        // crowded area from looping forever, at the price of a possible overlap.
        for (int attempt = 0; attempt < 11; ++attempt) {
            point = {Sorvel::EngineRandom::Range(-half.x, half.x), Sorvel::EngineRandom::Range(-half.y, half.y)};
            if (attempt == 10) break;
            const bool touches = std::any_of(datas.begin(), datas.end(), [&](const Data& other) {
                // The piece is told apart by address, so its own old position is not held against
                // the new point.
                return &other != &data && Sorvel::CircleCollisionUtils::IsHit(point, data.Radius, other.Position, other.Radius);
            });
            if (!touches) break;
        }
        data.Position = point;
    }
}

// With values {100, 10} and wrong sets {50}, {} and {5, 1}, two sets are candidates and the result
// is {100, 10, 50} or {100, 10, 5, 1}. Leaving out empty sets before the draw means that a row
// with some wrong set filled gets extra pieces each time.
std::vector<int> MoneyCoinMatchController::PieceValues(const WorkMoneyCoinMatchMaster& row) {
    std::vector<const std::vector<int>*> extras;
    for (const std::vector<int>* set : {&row.IncorrectValues1(), &row.IncorrectValues2(), &row.IncorrectValues3()})
        if (!set->empty()) extras.push_back(set);
    std::vector<int> values = row.Values();
    if (!extras.empty()) {
        const std::vector<int>& extra = *Sorvel::EnumerableExtensionMethods::ElementAtRandom(extras);
        values.insert(values.end(), extra.begin(), extra.end());
    }
    return values;
}

// Both ends of the range count: a price of 100 fits 50 to 100 as well as 100 to 200, and either
// product may be drawn. The result points into the span's rows, so it is valid only as long as
// they are.
const WorkMoneyCoinMatchProductMaster* MoneyCoinMatchController::ProductFor(std::span<const WorkMoneyCoinMatchProductMaster> products, int price) {
    std::vector<const WorkMoneyCoinMatchProductMaster*> fitting;
    for (const WorkMoneyCoinMatchProductMaster& product : products)
        if (product.MinValue() <= price && price <= product.MaxValue()) fitting.push_back(&product);
    return fitting.empty() ? nullptr : Sorvel::EnumerableExtensionMethods::ElementAtRandom(fitting);
}

Platform::Task<> MoneyCoinMatchController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Kept: the caller's record need not outlive the first suspension.
    const WorkMixPatternSetupData setup = setupData;
    m_scene = setup.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);

    // Fetched ahead of the task row because the row check below is given the products as well.
    const auto& products = setup.Tables().Get<WorkMoneyCoinMatchProductMaster>("products");
    const std::string& productTable = setup.Row().TablePath("products");
    const WorkMoneyCoinMatchMaster* row = &MoneyTaskTable::TaskRow(
        MoneyTaskTable::Load<WorkMoneyCoinMatchMaster>(setup, [&](const std::string& path, const auto& rows) { MoneyTotalRows::Check(path, rows, products.All()); }),
        setup);
    // Starting from 0 makes a first release with nothing on the tray silent, since its total
    // equals the stored one.
    m_onTray.clear();
    m_currentValue = 0;

    const std::vector<const MoneyMaster*> masters = MoneyMasterTable::FindByValues(PieceValues(*row));
    // Summed from the row's own values, not from the pieces, so the wrong pieces never raise the
    // price: {100, 50, 10} gives 160 whatever is added.
    m_price = Sum(row->Values());
    const WorkMoneyCoinMatchProductMaster* product = ProductFor(products.All(), m_price);
    // A missing product or picture stops the setup here, before any piece is cloned.
    if (!product) throw Platform::InvalidOperationException(productTable + ": no product for " + std::to_string(m_price) + " yen");
    const CommonSpriteMaster* picture = CommonSpriteMasterTable::FindByCommonSpriteId(product->CommonSpriteId());
    if (!picture) throw Platform::InvalidOperationException(productTable + ": no picture " + product->CommonSpriteId());
    m_productSpriteRenderer->SetSprite(co_await CommonSpriteLoader::LoadAsyncFromMaster(this, picture));

    std::vector<PhysicsMoneyCoin*> pieces;
    std::vector<Data> datas;
    for (const MoneyMaster* money : masters) {
        // The money type is the index into the sources, so their order in the scene data matters.
        // A type beyond the list and an unset source both end in the exception below.
        const size_t type = static_cast<size_t>(money->GetMoneyType());
        PhysicsMoneyCoin* source = type < m_moneyCoinSources.size() ? m_moneyCoinSources[type].Get() : nullptr;
        if (!source) throw Platform::InvalidOperationException("money match: no piece for " + std::to_string(money->Value()) + " yen");
        Platform::Node* copy = Platform::Instantiate(source->GetNode(), m_dragCoinParent.Get());
        copy->SetActive(true);
        copy->SetLocalPosition(kFarAway);
        pieces.push_back(copy->GetComponent<PhysicsMoneyCoin>());
        // pieces, datas and masters share one index, which the setup loop below relies on; add to
        // or skip in all of them together.
        datas.push_back(Data{{9999.0f, 9999.0f}, pieces.back()->Radius()});
    }
    // Only the layout's size is used. The points are centred on zero and become local positions
    // under m_dragCoinParent, so an offset of the layout itself has no effect.
    Scatter(datas, m_coinLayout->size());

    std::vector<const IHasVoiceFileName*> voices(masters.begin(), masters.end());
    // Awaited before the pieces get their callbacks, so no release is judged until this load is
    // done.
    co_await VoicePlayer::LoadAsync(this, voices);

    // The pointer has to hold only for the loop below, as each piece makes its own copy of the
    // area.
    const WorkArea* area = &m_scene->WorkArea();
    // A piece torn down with the screen leaves the tray after this controller may have gone.
    const Platform::Ref<MoneyCoinMatchController> self(this);
    for (size_t i = 0; i < pieces.size(); ++i) {
        PhysicsMoneyCoin* piece = pieces[i];
        // The callbacks go in the order begin drag, end drag, enter tray, exit tray. End drag is a
        // plain function that cannot await, so AnswerAsync is started and left to run by itself.
        piece->Setup(
            datas[i].Position, *masters[i], [self] { if (auto* c = self.Get()) c->m_dragTutorial->Stop(); },
            [self] { if (auto* c = self.Get()) c->AnswerAsync().Forget(); },
            [self, piece] {
                if (auto* c = self.Get()) {
                    c->m_onTray.emplace_back(piece);
                    c->OnTrayChanged();
                }
            },
            [self, piece] {
                if (auto* c = self.Get()) {
                    // Also drops refs whose piece is gone. The captured pointer is only compared,
                    // never followed, so this works while the piece is being torn down.
                    std::erase_if(c->m_onTray, [piece](const Platform::Ref<PhysicsMoneyCoin>& p) { return !p || p.Get() == piece; });
                    c->OnTrayChanged();
                }
            },
            area);
    }

    // Stays blank until a piece first enters or leaves the tray, when OnTrayChanged writes the
    // total.
    m_totalValueText->SetText("");
    m_correctValueText->SetText(MoneyAmountText::Of(m_price));
    setup.SetRowTitle({{"product", picture->Name(), picture->VoiceFileName()}});

    // min_element on an empty list returns the end, which must not be dereferenced. The search
    // also has to follow the loop above: before it all pieces share the same far x.
    if (setup.TaskId() == 1 && !pieces.empty()) {
        PhysicsMoneyCoin* leftmost = *std::min_element(pieces.begin(), pieces.end(), [](PhysicsMoneyCoin* a, PhysicsMoneyCoin* b) {
            return a->GetNode()->LocalPosition().x < b->GetNode()->LocalPosition().x;
        });
        m_dragTutorial->Setup(leftmost, m_tray.Get());
    }
}

// Adds up face values and passes over refs whose piece no longer exists, so 100, 50 and a dead ref
// give 150.
int MoneyCoinMatchController::TrayTotal() const {
    int total = 0;
    for (const Platform::Ref<PhysicsMoneyCoin>& piece : m_onTray)
        if (const PhysicsMoneyCoin* p = piece.Get()) total += p->GetMoneyMaster()->Value();
    return total;
}

// Called on tray contact, even in the middle of a drag, so the shown total can run ahead of the
// one judged at release. Text and pulse are tested because they may already be gone during
// teardown.
void MoneyCoinMatchController::OnTrayChanged() {
    if (auto* text = m_totalValueText.Get()) text->SetText(MoneyAmountText::Of(TrayTotal()));
    if (auto* pulse = m_totalValueTween.Get()) ITweenOneShotExtensionMethods::Play(pulse);
}

// Traced with a price of 160: a release at 100 is spoken and is no miss; at 200 it is a miss; at
// 200 again it is silent; back at 100 it is spoken without a miss; at 160 it is answered.
Platform::Task<> MoneyCoinMatchController::AnswerAsync() {
    // Lives in the coroutine, so it is held through both awaits below and released on either way
    // out.
    auto block = TapBlocker::Block("MoneyCoinMatch.Answer");
    const int total = TrayTotal();
    if (total != m_currentValue) m_voicePlayer->Play(MoneyCoinVoicePlayer::GetVoiceFileNames(total), true);
    // Paying coin by coin passes through smaller totals: only putting more than the price on the tray
    // is a miss, once, when the total rises past it.
    const bool isOverpaid = total > m_price && total > m_currentValue;
    // Stored after both comparisons with the previous total and before the early return, so a
    // total that does not pay the price is remembered too.
    m_currentValue = total;
    if (total != m_price) {
        if (isOverpaid) m_scene->Miss();
        co_return;
    }
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_productSpriteRenderer.Get());
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_correctValueText.Get());
    SetColorComponentExtensionMethods::MarkAsRed2(m_correctValueText.Get());
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_scene->Answer();
}

}  // namespace MyProject::MoneyCoinMatch
