#include "engine/runtime/global.h"
#include "support/engine_test.h"

namespace vantorel {
namespace {

struct Door {
    virtual ~Door() = default;
    virtual int Opened() const = 0;
};

struct House : Door {
    int Opened() const override { return opened; }
    void Open() { ++opened; }
    int opened = 0;
};

struct OtherHouse : Door {
    int Opened() const override { return -1; }
};

using GlobalTest = EngineTest;

TEST_F(GlobalTest, ABackendProvidedAsItsInterfaceIsOneObjectUnderBothNames) {
    House& house = ProvideAs<Door>(Global<House>());
    EXPECT_EQ(&Global<House>(), &house);
    Global<House>().Open();
    EXPECT_EQ(Global<Door>().Opened(), 1);

    // A later backend takes the interface's place and leaves the first where it was.
    Provide<Door>(std::make_unique<OtherHouse>());
    EXPECT_EQ(Global<Door>().Opened(), -1);
    EXPECT_EQ(Global<House>().Opened(), 1);
}

}  // namespace
}  // namespace vantorel
