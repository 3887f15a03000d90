#include "core/model/equipment.h"

#include "core/layers.h"
#include "core/save/data_utils.h"

namespace vantorel {

void Equipment::Unlock() {
    for (const auto& element : relatedElements) element->SetActive(true);
    for (const auto& element : relatedElementsToDeactivate) element->SetActive(false);
    GetObject().SetActive(true);
}

void Equipment::BurstParticlesIfNeeded() {
    if (particleActivateKey.empty() || particles.empty()) return;
    if (DataUtils::GetEquipmentParticlesShown(particleActivateKey)) return;
    for (const auto& burst : particles) {
        burst->SetSorting(layer::kUI);
        burst->SetActive(true);
    }
    DataUtils::SetEquipmentParticlesShown(particleActivateKey, true);
}

}  // namespace vantorel
