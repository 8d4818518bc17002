/*
 * Pairs a currency's code with separate names for one unit and for several.
 */
#pragma once

#include "qpx/economy/EconomyRecord.h"

namespace QPX {

/// A virtual currency.
class EconomyCurrency : public EconomyRecord {
public:
    using EconomyRecord::EconomyRecord;

    std::string getCode() const;
    std::string getNameSingular() const;
    std::string getNamePlural() const;
};

}  // namespace QPX
