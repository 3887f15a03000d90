#pragma once

#include "core/ui/widgets.h"

// The counters of a wallet bar. They follow the player's amounts while they are shown, and pop when one changes.
namespace vantorel::ui {

/// Named "Coins".
CounterParts CoinsIndicator(Object& parent, Place place = {});
/// Named "Gems". Its plus, "Add", opens the in-app panel.
CounterParts GemsIndicator(Object& parent, Place place = {});
/// The same without the plus.
CounterParts GemsAmount(Object& parent, Place place = {});
/// Named "Stars".
CounterParts StarsIndicator(Object& parent, Place place = {});

}  // namespace vantorel::ui
