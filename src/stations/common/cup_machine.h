#pragma once

#include <optional>
#include <vector>

#include "stations/common/item_producer.h"
#include "stations/common/meal_creator.h"

namespace vantorel {

struct CupMachineTraits {
    enum class FirstRun { OnTap, ByItself, WithPlay };

    CupTraits cup;
    TimerTraits timer;
    /// Without a station the machine always takes `fixedSeconds`; with one, only when the table gives 0.
    std::optional<Station> station;
    float fixedSeconds = 0;
    FirstRun firstRun = FirstRun::OnTap;
    bool restartsWhenCupTaken = false;
    /// It does not start while the level holds its customers back.
    bool waitsForCustomers = false;
    /// It cooks even with every spot taken, and keeps the batch until one is free.
    bool keepsBatch = false;
    bool chewsWhenDone = false;
};

/// A spout that pours for only part of a run. As a run starts its handle opens and the stream flows; the stream steps
/// to its next picture every run's length / `frames`, and when it reaches the last it stops and the handle shuts, so
/// the last drops fall while the cups are still being finished.
struct CupMachinePour {
    Ref<Object> handleOpen;
    Ref<Object> handleShut;
    Ref<Object> stream;
    /// At least one.
    std::vector<Sprite> frames;
};

/// The parts of a machine that show what it is doing. Each may be absent.
struct CupMachineLook {
    Ref<Object> whileRunning;
    /// Shown while it neither runs nor keeps a batch.
    Ref<Object> whileIdle;
    /// Grows to its full height over a run.
    Ref<Object> gauge;
    Ref<ParticleEmitter> steam;
    std::optional<CupMachinePour> pour;
};

/// A juicer, a soup pot, a muffin tray: one run fills all its free spots, and nothing in it burns.
class CupMachine : public MealCreator, public IGamePlayStartListener, public IItemProducer {
public:
    CupMachine(SpotList& cups, CupMachineTraits traits, CupMachineLook look = {})
        : MealCreator(cups, traits.cup, traits.timer), traits(std::move(traits)), look(std::move(look)) {}

    void SingleClick() override;
    /// Whether a tap would start a run.
    bool CanProduce() const override;
    void Produce() override { SingleClick(); }

private:
    void Awake() override;
    void Update() override;
    void OnGamePlayStarted() override;
    float CookSeconds() override;
    void OnCooked() override;
    void OnCupTaken() override;
    void TryStartCooking();
    void ShareOut();
    void ShowState();
    void ShowPour();

    CupMachineTraits traits;
    CupMachineLook look;
    bool hasWaitingBatch = false;
    bool heldBack = false;
};

}  // namespace vantorel
