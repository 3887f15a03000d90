#pragma once

namespace vantorel {

/// A station that makes raw food, or a batch, on a tap.
class IItemProducer {
public:
    virtual ~IItemProducer() = default;
    /// Whether a tap would make something now.
    virtual bool CanProduce() const = 0;
    /// Does what a tap does.
    virtual void Produce() = 0;
};

}  // namespace vantorel
