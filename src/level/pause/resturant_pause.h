#pragma once

#include "core/ui/dialog.h"

namespace vantorel {

/// The pause menu. The running level stands still for as long as it is open.
class ResturantPause : public ui::Dialog {
public:
    static void Open();

private:
    void Awake() override;
    void OnEnable() override;
    void BeforeClose() override;
    void AddSwitches(Object& body);
    void GoToLobby();
};

}  // namespace vantorel
