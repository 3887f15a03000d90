#include "level/engine/i_main_restaurant.h"

#include <stdexcept>

#include "engine/runtime/global.h"

namespace vantorel::MainRestaurantReferenceHolder {
namespace {

struct Holder {
    IMainRestaurant* level = nullptr;
};

}  // namespace

void Create(IMainRestaurant& level) {
    Global<Holder>().level = &level;
}

void Release(const IMainRestaurant& level) {
    if (Find() == &level) Global<Holder>().level = nullptr;
}

IMainRestaurant* Find() {
    const Holder* holder = FindGlobal<Holder>();
    return holder ? holder->level : nullptr;
}

IMainRestaurant& Get() {
    IMainRestaurant* level = Find();
    if (!level) throw std::logic_error("No level is running");
    return *level;
}

}  // namespace vantorel::MainRestaurantReferenceHolder
