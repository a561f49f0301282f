// The managers that features find at run time, as the program's own start-up builds them.

#include "engine/world/AudioClip.h"
#include "engine/world/AudioSource.h"
#include "engine/world/ParticleSystem.h"
#include "game/framework/EffectManager.h"
#include "game/framework/SoundManager.h"
#include "game/merge/BuffManager.h"
#include "game/merge/DoubleIncomeEffect.h"
#include "tests/game_wiring/WiringFixture.h"

namespace wiring {
namespace {

using game::BuffManager;
using game::BuffType;
using game::EffectManager;
using game::SoundManager;

// Pointers that later lines dereference are checked with ASSERT, which ends the test at once
// instead of crashing; plain values use EXPECT so that several can fail in one run.
TEST_F(WiringTest, TheGameSceneHoldsTheSoundEffectAndBuffManagers) {
    Boot();
    StartGame();

    SoundManager* sound = SoundManager::Instance();
    ASSERT_NE(sound, nullptr);
    ASSERT_TRUE(sound->musicSource);
    EXPECT_TRUE(sound->musicSource->loop);
    EXPECT_TRUE(sound->musicSource->IsPlaying()) << "the music plays from the start";
    ASSERT_TRUE(sound->musicSource->clip);
    EXPECT_TRUE(sound->musicSource->clip->HasFile());
    // The count is exact, so adding or removing a cached sound means changing this number too.
    EXPECT_EQ(sound->newSoundCache.size(), 11u);
    for (const auto& [key, clip] : sound->newSoundCache) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(clip);
        EXPECT_TRUE(clip->HasFile()) << "a sound file of our own under assets/SFX";
        // Both bounds are exclusive: a clip of exactly 0.02 or 2.0 fails. The lower one catches a
        // file that loads but holds next to no sound.
        EXPECT_GT(clip->length, 0.02f);
        EXPECT_LT(clip->length, 2.0f);
    }

    EffectManager* effects = EffectManager::instance();
    ASSERT_NE(effects, nullptr);
    ASSERT_EQ(effects->effObject.size(), 4u);
    for (const auto& e : effects->effObject) {
        ASSERT_TRUE(e);
        EXPECT_FALSE(e->ActiveSelf()) << e->Name() << " is hidden between effects";
    }
    EXPECT_TRUE(effects->redPacketParticles);
    EXPECT_TRUE(effects->redPacketEffForceField);

    ASSERT_NE(BuffManager::Instance(), nullptr);
    engine::SceneObject* rain = h->Find("Canvas/CoinRain");
    ASSERT_NE(rain, nullptr);
    auto* coinRain = rain->GetComponent<game::DoubleIncomeEffect>();
    ASSERT_NE(coinRain, nullptr);
    EXPECT_TRUE(coinRain->effectTemp && coinRain->effecrRoot && coinRain->startPos && coinRain->endPos);
    EXPECT_FALSE(coinRain->sprites.empty());
}

TEST_F(WiringTest, TheSwitchesMuteTheMusicAndSilenceTheEffects) {
    Boot();
    StartGame();
    SoundManager* sound = SoundManager::Instance();
    ASSERT_NE(sound, nullptr);
    ASSERT_TRUE(sound->musicSource);

    sound->TurnMusic(false);
    EXPECT_TRUE(sound->musicSource->mute);
    EXPECT_TRUE(sound->musicSource->IsPlaying()) << "muted, not stopped";
    // The stored value is 1 when the music is off. The fallback of 0 differs from it, so the check
    // passes only if TurnMusic really wrote the setting.
    EXPECT_EQ(engine::Settings::GetInt("MUSIC", 0), 1);

    engine::AudioLog::Clear();
    sound->PlaySound(SoundManager::SOUND_KEY_COMMON_CLICK);
    EXPECT_EQ(engine::AudioLog::Count("btn_click"), 1);
    sound->TurnSound(false);
    sound->PlaySound(SoundManager::SOUND_KEY_COMMON_CLICK);
    // The count runs on since the Clear above: the first click made it 1, and the click after
    // switching the sound off must leave it at 1.
    EXPECT_EQ(engine::AudioLog::Count("btn_click"), 1);
}

TEST_F(WiringTest, ACoinRewardShowsTheShowerWithItsSoundAndTheShowerEnds) {
    Boot();
    StartGame();
    EffectManager* effects = EffectManager::instance();
    ASSERT_NE(effects, nullptr);
    engine::SceneObject* coin = effects->effObject[EffectManager::EFFECT_COIN].Get();
    auto* shower = coin->GetComponentInChildren<engine::ParticleSystem>(true);
    ASSERT_NE(shower, nullptr);
    // Child(0) on the next line needs at least one child, so the test stops here if there is none.
    ASSERT_GT(shower->Owner()->ChildCount(), 0);
    engine::SceneObject* picture = shower->Owner()->Child(0);

    engine::AudioLog::Clear();
    effects->PlayCoinEff(0);
    h->Step(0.1);
    EXPECT_TRUE(coin->ActiveInHierarchy());
    EXPECT_TRUE(picture->ActiveInHierarchy()) << "the coins are drawn while they fly";
    EXPECT_EQ(engine::AudioLog::Count("coineff"), 1);
    // Together with the first step this is 2.6 seconds after the start, by which time the picture
    // must be hidden again.
    h->Step(2.5);
    EXPECT_FALSE(picture->ActiveInHierarchy()) << "the shower is over";
}

TEST_F(WiringTest, TheBuffButtonsGrantTheirBuffsAndDoubleIncomeRainsCoins) {
    Boot();
    StartGame();
    BuffManager* buffs = BuffManager::Instance();
    ASSERT_NE(buffs, nullptr);

    h->Tap("Canvas/MainUI/BottomBar/AutoMerge");
    // Waits for the dialog to show instead of assuming a fixed number of frames, and stops the
    // test if it never does, since the taps below need it.
    ASSERT_TRUE(StepUntil([] { return UI().IsWindowShowing(game::UIManager::AutoMergeAlertUI); }));
    h->Step(0.4);
    engine::SceneObject* dialog = h->Find("Canvas/DialogRoot/AutoMergeAlertUI");
    ASSERT_NE(dialog, nullptr);
    h->Tap("Canvas/DialogRoot/AutoMergeAlertUI/Panel/SureButton");
    h->Step(0.5);
    EXPECT_TRUE(buffs->HasBuffWithType(BuffType::AutoMerge));
    // A lower bound, not an exact figure, because half a second of game time passes between the
    // tap and this reading.
    EXPECT_GE(buffs->GetBuffTimeWithType(BuffType::AutoMerge), 299);
    EXPECT_FALSE(UI().IsWindowShowing(game::UIManager::AutoMergeAlertUI));

    auto* coinRain = h->Find("Canvas/CoinRain")->GetComponent<game::DoubleIncomeEffect>();
    // The baseline for the last check. The auto-merge buff is already running here, so zero also
    // shows that this buff does not start the rain.
    EXPECT_EQ(coinRain->CreatedCount(), 0);
    buffs->AddBuffTimeWithType(BuffType::DoubleIncome);
    h->Step(1.5);
    EXPECT_GT(coinRain->CreatedCount(), 0) << "the coin rain follows the double-income button";
}

TEST_F(WiringTest, ClosingADialogPlaysTheWindowCloseSound) {
    Boot();
    StartGame();
    h->Tap("Canvas/MainUI/BottomBar/AutoMerge");
    ASSERT_TRUE(StepUntil([] { return UI().IsWindowShowing(game::UIManager::AutoMergeAlertUI); }));
    h->Step(0.5);
    // Cleared after the dialog has opened, so sounds from the tap and the opening are not counted.
    // The single close sound expected below must then come from the back key.
    engine::AudioLog::Clear();
    h->Back();
    h->Step(0.5);
    EXPECT_FALSE(UI().IsWindowShowing(game::UIManager::AutoMergeAlertUI));
    EXPECT_EQ(engine::AudioLog::Count(SoundManager::SOUND_KEY_WINDOW_CLOSE), 1);
}

}  // namespace
}  // namespace wiring
