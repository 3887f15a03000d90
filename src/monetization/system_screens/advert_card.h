#pragma once

#include "core/ui/widgets.h"
#include "platform/local_advertising.h"

namespace vantorel {

/// An advert of the local services, for a made-up product. It is named "Advert" and covers and halts everything.
/// "Skip" leaves a video early; "Close" comes when the advert has run its time.
class AdvertCard : public Component {
public:
    static void Open(platform::AdFormat format, Completion<platform::AdViewing> reply);

    AdvertCard(platform::AdFormat format, Completion<platform::AdViewing> reply);

private:
    void Awake() override;
    void AddProduct();
    void AddControls();
    Task<> Run();
    void Leave(platform::AdViewing viewing);

    bool isVideo;
    Completion<platform::AdViewing> reply;
    Ref<ui::Bar> progress;
    Ref<Label> status;
    Ref<Object> skip;
    Ref<Object> close;
};

}  // namespace vantorel
