/*
 * Checks what the player would hear by asking the audio engine which sounds play, how loud they
 * are and how often they were started. Sounds are started by name, by scene change or by
 * components on objects, and time is then run past their delay, fade or end. The switches for
 * music and effects are read from both the device settings and the save.
 */
#include "core/save/gprefs.h"
#include "core/sound/sound_components.h"
#include "engine/audio/audio.h"
#include "engine/runtime/time.h"
#include "platform/platform.h"
#include "platform/stored_settings.h"
#include "support/engine_test.h"

namespace vantorel {
namespace {

struct SoundTest : EngineTest {
    SoundTest() { platform::ProvidePlatform(); }

    void Enter(const std::string& scene) {
        // Registers an empty scene the first time a name is used, so a test can enter the same
        // scene again.
        if (!Scenes().IsRegistered(scene)) Scenes().Register(scene, [](Object&) {});
        const SceneLoad load = Scenes().Load(scene, LoadSceneMode::Single);
        while (!load.IsDone()) Frames();
    }

    Audio& audio = Global<Audio>();
};

TEST_F(SoundTest, EveryNamedEffectPlaysAndEndsEvenWhileTheGameIsPaused) {
    // Game time stands still from here, so the effects have to start and end on real time.
    Time::SetScale(0);
    for (const AllAudioType sound : EnumValues<AllAudioType>()) SoundManager::PlaySFXSound(sound);
    Frames(3);
    // The name of the enumerator is also the name of the sound, so the two have to stay the same.
    for (const AllAudioType sound : EnumValues<AllAudioType>()) EXPECT_TRUE(audio.IsPlaying(EnumName(sound)));
    RunFor(5);
    for (const AllAudioType sound : EnumValues<AllAudioType>()) EXPECT_FALSE(audio.IsPlaying(EnumName(sound)));

    SoundManager::PlaySFXSound("NoSuchSound");
    SoundManager::SetMixerFloat("NoSuchLevel", 0);
    EXPECT_EQ(TakeFaults().size(), 2u);
}

TEST_F(SoundTest, APausedGroupWaitsAndTheMasterVolumeScalesIt) {
    const SoundHandle sound = audio.Play("ServeDone");
    audio.SetPaused(SoundGroup::Effects, true);
    audio.SetMasterVolume(0.5f);
    // Long enough for the sound to have ended if the pause did not hold it, as the second wait of
    // the same length shows.
    RunFor(2);
    EXPECT_EQ(audio.Loudness("ServeDone"), 0.5f);
    audio.SetPaused(SoundGroup::Effects, false);
    RunFor(2);
    EXPECT_FALSE(audio.IsPlaying(sound));
}

TEST_F(SoundTest, MusicFollowsTheSceneWithAFadeAndDoesNotRestartBetweenMenus) {
    SoundManager::Start();
    Enter("MainMenu");
    RunFor(2.1f);
    Enter("Lobby");
    EXPECT_EQ(audio.PlayCount("lobby"), 1);

    Enter("BurgerResturant");
    RunFor(0.5f);
    // The old track fades out for about a second, then the new one fades in for another. At 0.5 s
    // the lobby is near half, at 1.5 s the kitchen is. The tolerance allows for the frames spent
    // in Enter.
    EXPECT_NEAR(audio.Loudness("lobby"), 0.5f, 0.1f);
    RunFor(1);
    EXPECT_NEAR(audio.Loudness("kitchen"), 0.5f, 0.1f);

    Enter("Shop");  // in the middle of the fade
    RunFor(2.1f);
    EXPECT_EQ(audio.Loudness("lobby"), 1);
    EXPECT_EQ(audio.Loudness("kitchen"), 0);
}

TEST_F(SoundTest, TheDeviceKnowsTheSwitchesUntilTheSaveDecides) {
    auto& device = Global<platform::StoredSettings>();
    // In these keys 1 means switched off and 0 switched on, as the last lines of this test show.
    device.SetInt("MusicState", 1);
    SoundManager::Start();
    Enter("Landing");
    RunFor(2.1f);
    EXPECT_EQ(audio.Loudness("lobby"), 0);

    GPrefs::SetInt("_gameSounds", 1);
    // The save turns effects off and says nothing about music, which therefore comes on, and both
    // answers are copied to the device. No frame runs before the check, so the music is at full
    // volume without a fade.
    SoundManager::LoadPromPrefs();
    EXPECT_EQ(audio.Loudness("lobby"), 1);
    EXPECT_EQ(device.GetInt("MusicState"), 0);
    EXPECT_EQ(device.GetInt("SoundState"), 1);
    SoundManager::PlaySFXSound(AllAudioType::FryingPan);
    SoundManager::PlaySFXCustomSound(this, AllAudioType::FryingPan, true);
    SoundManager::PlaySoundInLoop(AllAudioType::FryingPan);
    EXPECT_EQ(audio.PlayCount("FryingPan"), 0);

    SoundManager::SetMusicEnabled(false);
    EXPECT_EQ(GPrefs::GetInt("_gameMusic"), 1);
    EXPECT_EQ(device.GetInt("MusicState"), 1);
}

TEST_F(SoundTest, AnOwnerHasOneSoundAtATime) {
    auto& bell = Root().AddChild("bell").Add<PlayObjectSFX>(AllAudioType::FoodCooked);
    bell.Play();
    bell.Play();
    EXPECT_EQ(audio.PlayCount("FoodCooked"), 1);
    RunFor(2);
    bell.Play();
    EXPECT_EQ(audio.PlayCount("FoodCooked"), 2);
}

TEST_F(SoundTest, NoLoopOutlivesItsObject) {
    Object& room = Root().AddChild("room");
    auto& pan = room.Add<PlayObjectSFX>(AllAudioType::FryingPan, true);
    // Turns off the component's own stop on disable, so the loop has to be ended by the
    // destruction of the object.
    pan.needStopOnDisable = false;
    pan.Play();
    // Starts after 1 s and lasts 60 s. The room is destroyed at about 10 s, so the sound cannot
    // have ended by itself.
    room.Add<StartSound>(AllAudioType::CraneSound, 1, 60).Play();
    EXPECT_FALSE(audio.IsPlaying("CraneSound"));
    RunFor(10);
    EXPECT_TRUE(audio.IsPlaying("FryingPan") && audio.IsPlaying("CraneSound"));

    room.Destroy();
    Frames();
    EXPECT_FALSE(audio.IsPlaying("FryingPan") || audio.IsPlaying("CraneSound"));
}

TEST_F(SoundTest, AStepSoundStopsOnlyItsOwnLoop) {
    // This loop belongs to no object and has to survive the end of both others.
    SoundManager::PlaySoundInLoop(AllAudioType::RoomCompleteSound);
    Root().AddChild("fryer").Add<StartSound>(AllAudioType::FryingSound, 0, 5).Play();
    Object& crane = Root().AddChild("crane");
    crane.Add<StartSound>(AllAudioType::CraneSound, 2, 60).Play();
    RunFor(3);
    for (const char* sound : {"RoomCompleteSound", "FryingSound", "CraneSound"}) EXPECT_TRUE(audio.IsPlaying(sound));

    RunFor(2.5f);  // The fryer's time is up.
    EXPECT_FALSE(audio.IsPlaying("FryingSound"));
    EXPECT_TRUE(audio.IsPlaying("RoomCompleteSound") && audio.IsPlaying("CraneSound"));

    crane.Destroy();
    Frames();
    EXPECT_FALSE(audio.IsPlaying("CraneSound"));
    EXPECT_TRUE(audio.IsPlaying("RoomCompleteSound"));
}

}  // namespace
}  // namespace vantorel
