/*
 * Shows a hidden piece of kitchen with the objects tied to it, and plays its particle burst once,
 * remembered in the save.
 */
#include "core/model/equipment.h"

#include "core/layers.h"
#include "core/save/gprefs.h"

namespace vantorel {

void Equipment::Unlock() {
    for (const auto& element : relatedElements) element->SetActive(true);
    for (const auto& element : relatedElementsToDeactivate) element->SetActive(false);
    GetObject().SetActive(true);
}

void Equipment::BurstParticlesIfNeeded() {
    if (particleActivateKey.empty() || particles.empty()) return;
    if (GPrefs::GetInt(particleActivateKey) == 1) return;
    for (const auto& burst : particles) {
        burst->SetSorting(layer::kUI);
        burst->SetActive(true);
    }
    // Written once the burst is shown; later calls then return early.
    GPrefs::SetInt(particleActivateKey, 1);
}

}  // namespace vantorel
