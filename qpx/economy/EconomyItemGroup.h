#pragma once

#include <string>

#include "qpx/economy/EconomyItem.h"
#include "qpx/economy/EconomyRecord.h"
#include "qpx/jni/Signature.h"

namespace QPX {

/// A named list of items. A shelf and a promotion read the same data and differ only in their Java class.
template <Literal JavaClassName>
class EconomyItemGroup : public EconomyRecord {
public:
    using EconomyRecord::EconomyRecord;

    std::string getName() const;
    std::string getCode() const;
    std::string getXData() const;
    std::string getDescription() const;
    EconomyRecords<EconomyItem> getItems() const;
};

inline constexpr Literal kJavaCategory = "com/mervo/sdk/economy/model/Category";
inline constexpr Literal kJavaCampaign = "com/mervo/sdk/economy/model/Campaign";

extern template class EconomyItemGroup<kJavaCategory>;
extern template class EconomyItemGroup<kJavaCampaign>;

}  // namespace QPX
