#pragma once

#include "qpx/economy/EconomyItemGroup.h"

namespace QPX {

/// A shelf of the store.
class EconomyCategory : public EconomyItemGroup<kJavaCategory> {
public:
    using EconomyItemGroup::EconomyItemGroup;
};

}  // namespace QPX
