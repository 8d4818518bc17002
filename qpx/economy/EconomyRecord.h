#pragma once

#include <memory>
#include <string>
#include <vector>

#include "qpx/jni/References.h"

namespace QPX {

/// A handle on one object of the Java economy model. It copies no data: every getter asks Java, from any thread, and
/// answers the empty value of its type when Java has nothing or throws. Extra data (`getXData`) comes as JSON text.
class EconomyRecord {
public:
    /// Takes a reference of its own to `javaObject`, which may be null.
    explicit EconomyRecord(JavaObject javaObject) : mPeer(makeGlobalRef(javaObject)){};
    EconomyRecord(const EconomyRecord&) = default;
    EconomyRecord& operator=(const EconomyRecord&) = default;
    virtual ~EconomyRecord() = default;

    JavaObject javaPeer() const { return mPeer; }

protected:
    EconomyRecord() = default;

private:
    SharedRef mPeer;  ///< Copies share it, and the last one releases it.
};

/// A list of handles that belong to whoever received it.
template <class Record>
using EconomyRecords = std::vector<std::unique_ptr<Record>>;

}  // namespace QPX
