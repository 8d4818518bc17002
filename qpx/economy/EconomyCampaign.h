#pragma once

#include "qpx/economy/EconomyItemGroup.h"

namespace QPX {

/// A promotion, with the items that it offers.
class EconomyCampaign : public EconomyItemGroup<kJavaCampaign> {
public:
    using EconomyItemGroup::EconomyItemGroup;
};

}  // namespace QPX
