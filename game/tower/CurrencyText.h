#pragma once

#include <string>
#include <utility>

#include "engine/routine/Routine.h"
#include "engine/scene/Field.h"
#include "engine/scene/Ref.h"
#include "game/common/BigInteger.h"
#include "game/framework/UIMoudle.h"

namespace engine {
class Text;
}

namespace game {

enum class CurrencyType { Long = 0, Short = 1 };

// A text showing the coin balance, looked at every third frame: in full with thousands separators and a
// rolling count-up (Long), or short with unit suffixes and a pop (Short).
class CurrencyText : public UIMoudle {
public:
    static constexpr int kMaxRollTimes = 20;
    static constexpr float kRollStep = 0.05f;

    int frameCounter = 0;
    BigInteger CoinStartCnt;  // shown now (long mode)
    BigInteger CoinEndCnt;    // the balance last taken over
    BigInteger CoinAddition;  // added per roll step
    BigInteger RollTimes;     // roll steps
    engine::Ref<engine::Text> text;
    CurrencyType currencyType = CurrencyType::Long;  // set in the template

    // "###,###": digits in groups of three; 0 gives "0".
    static std::string FormatLong(const BigInteger& value);
    // The same into `out`, with `digits` as scratch; reuses both buffers.
    static void FormatLongInto(const BigInteger& value, std::string& digits, std::string& out);
    void SetLongCoinText(const BigInteger& value);
    void StartRollText();

    void Update(float dt) override;
    void Describe(engine::FieldVisitor& v) override;

protected:
    void InitUIComponents() override;
    void DestroyUIComponents() override {}

private:
    engine::Routine BeginRoll();
    void PlayPop();

    engine::RoutineHandle roll_;
    std::string digits_;  // buffers of SetLongCoinText
    std::string formatted_;
};

}  // namespace game

namespace engine {
template <>
struct EnumNames<game::CurrencyType> {
    static constexpr std::pair<const char*, game::CurrencyType> values[] = {
        {"Long", game::CurrencyType::Long}, {"Short", game::CurrencyType::Short}};
};
}  // namespace engine
