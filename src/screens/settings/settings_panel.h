#pragma once

#include "core/ui/dialog.h"

namespace vantorel {

/// Sound, music, language, privacy and the game's pages. The main menu, the lobby and the shop open it.
class SettingsPanel : public ui::Dialog {
public:
    static void Open();

private:
    void Awake() override;
    void BeforeClose() override;

    void AddSwitches(Object& column);
    void AddLanguageRow(Object& column);
    void AddPrivacyRow(Object& column);
    void AddLinks(Object& column);
    void LanguageButtonClicked();
    void GoToLobby();
};

}  // namespace vantorel
