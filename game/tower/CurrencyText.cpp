/*
 * Keeps a text in step with the coin balance by polling it in Update. The short form shows a
 * suffixed number with a pop; otherwise the full digits roll up to a higher balance and jump to a
 * lower one. CoinEndCnt is the balance last taken over, CoinStartCnt the number on display during
 * a roll.
 */
#include "game/tower/CurrencyText.h"

#include <string_view>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/common/CurrencyManager.h"
#include "game/tower/BuildGameLogic.h"

namespace game {

void CurrencyText::Describe(engine::FieldVisitor& v) {
    v("currencyType", currencyType);
}

void CurrencyText::InitUIComponents() {
    text = GetComponent<engine::Text>();
}

std::string CurrencyText::FormatLong(const BigInteger& value) {
    std::string digits;
    std::string out;
    FormatLongInto(value, digits, out);
    return out;
}

void CurrencyText::FormatLongInto(const BigInteger& value, std::string& digits, std::string& out) {
    // The digits written in place: no allocation once both buffers have grown.
    digits.resize(mpz_sizeinbase(value.Value().get_mpz_t(), 10) + 2);
    mpz_get_str(digits.data(), 10, value.Value().get_mpz_t());
    digits.resize(std::char_traits<char>::length(digits.data()));
    out.clear();
    std::string_view d = digits;
    if (!d.empty() && d[0] == '-') {
        out += '-';
        d.remove_prefix(1);
    }
    const int n = static_cast<int>(d.size());
    for (int i = 0; i < n; ++i) {
        // A comma goes in wherever the digits left are a multiple of three: 1234567 has n = 7, so
        // commas precede i = 1 and i = 4, giving 1,234,567.
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += d[static_cast<size_t>(i)];
    }
}

void CurrencyText::SetLongCoinText(const BigInteger& value) {
    if (!text) return;
    FormatLongInto(value, digits_, formatted_);
    text->SetText(formatted_);
}

void CurrencyText::Update(float) {
    ++frameCounter;
    if (frameCounter % 3 != 0) return;
    const BigInteger& coins = BuildGameLogic::Instance().currency.coins;
    if (CoinEndCnt == coins) return;
    if (currencyType == CurrencyType::Short) {
        std::string shortText = CurrencyManager::GetSuffix(coins);
        if (text) text->SetText(shortText.empty() ? "0" : shortText);
        PlayPop();
        CoinEndCnt = coins;
        return;
    }
    // With no earlier amount to roll from, the balance is shown at once.
    if (CoinEndCnt.IsZero()) {
        CoinEndCnt = coins;
        CoinStartCnt = coins;
        SetLongCoinText(coins);
        return;
    }
    if (CoinStartCnt > CoinEndCnt) CoinStartCnt = CoinEndCnt;
    CoinEndCnt = coins;
    if (CoinStartCnt < CoinEndCnt) {
        StartRollText();
    } else {
        // A falling balance jumps.
        StopRoutine(roll_);
        CoinStartCnt = CoinEndCnt;
        SetLongCoinText(CoinStartCnt);
    }
}

void CurrencyText::StartRollText() {
    StopRoutine(roll_);
    BigInteger d = CoinEndCnt - CoinStartCnt;
    // Update calls this only when the target is above the start, so d is at least 1 and the
    // division is defined. If the maximum were 10, a gain of 25 would take ten steps of 2,
    // reaching 18 after nine and 25 on the last.
    RollTimes = d < BigInteger(kMaxRollTimes) ? d : BigInteger(kMaxRollTimes);
    CoinAddition = d / RollTimes;
    roll_ = StartRoutine(BeginRoll(), "BeginRoll");
}

engine::Routine CurrencyText::BeginRoll() {
    int steps = static_cast<int>(RollTimes.ToInt64());
    for (int i = 0; i < steps; ++i) {
        CoinStartCnt += CoinAddition;
        // The whole-number steps leave the remainder for the last one, which lands on the balance.
        if (CoinStartCnt > CoinEndCnt || i == steps - 1) CoinStartCnt = CoinEndCnt;
        SetLongCoinText(CoinStartCnt);
        co_await engine::Wait(kRollStep);
    }
}

void CurrencyText::PlayPop() {
    if (!text) return;
    engine::Transform* node = text->GetTransform();
    // A pop cut short would leave the text enlarged, so the scale returns to 1 before the next
    // one. Two yoyo loops go up and back, ending at 1 after 0.6 s.
    engine::TweenManager::Kill(node);
    node->SetLocalScale(1.0f);
    engine::Tweens::Scale(node, 1.2f, 0.3f)
        .SetEase(engine::Ease::InCubic)
        .SetLoops(2, engine::LoopType::Yoyo);
}

}  // namespace game
