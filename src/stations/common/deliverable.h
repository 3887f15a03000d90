#pragma once

#include "level/engine/i_main_restaurant.h"
#include "stations/common/input_detection.h"
#include "stations/common/spot_list.h"

namespace vantorel {

/// How a dish sits on its spot and leaves it.
struct DeliveryTraits {
    Vec2 tapSize{1.7f, 1.5f};
    Shake appear = kSoftShake;
    /// Its scale when it reaches the customer.
    float scaleRatio = 0.9f;
    /// Otherwise the spot stays taken until the dish arrives.
    bool freesSpotAtTakeOff = false;
};

/// Something on a spot that a tap sends to a customer who wants it. As it stands it is a cup: it cannot be changed or
/// thrown away, and stays where it is while nobody wants it.
class Deliverable : public InputDetection, public IDeliverable {
public:
    Deliverable(SpotList& spots, int itemType, DeliveryTraits traits)
        : itemType(itemType), spots(spots), traits(traits) {}

    void SingleClick() override;
    void DeliverIt(Vec2 target, std::function<void()> arrived) override;

    /// A value of the restaurant's `Items` enumeration.
    int itemType;

protected:
    void Awake() override;
    /// False when no customer wants it.
    bool TryDeliver();
    void LeaveSpot();

private:
    Ref<SpotList> spots;
    DeliveryTraits traits;
};

}  // namespace vantorel
