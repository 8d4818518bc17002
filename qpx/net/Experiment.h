/*
 * Declares the payloads and calls of the experiment service. A caller fills a payload and passes
 * it with a completion, and the call turns it into a request body. Payload names that share a
 * struct are aliases, so their calls accept each other's payloads and cannot be told apart by
 * overloading.
 */
#pragma once

#include "qpx/net/Service.h"

namespace QPX::Net {

/// Tells which variant of an A/B experiment a player is in, and records its goals.
class Experiment : public Service {
public:
    // Fields left at their empty default are not sent, so a caller sets just the ones it needs.
    struct VersionPayload {
        Text experimentVer{}, overrideAppId{}, overrideSnid{}, experimentName{};
    };
    struct ListPayload {
        Text overrideAppId{};
        List experiments{};
        Text overrideSnid{};
    };
    // The fields stand in another order than in VersionPayload. All are Text, so a positional
    // initialiser copied from there would compile and fill the wrong members.
    struct NamePayload {
        Text overrideSnid{}, experimentName{}, overrideAppId{};
    };
    using GetRequestPayload = VersionPayload;
    using LogAndGetRequestPayload = VersionPayload;
    using GetMultiRequestPayload = ListPayload;
    using GetMultiWithVariantNamePayload = ListPayload;
    struct LogAndGetMultiVariantNamePayload {
        Text clientId{};
        List experiments{};
        Text overrideAppId{}, overrideLookupAppId{}, overrideSnid{}, partitionId{}, primarySn{}, primaryQid{}, qid{},
            SNUid{};
        // False and unset look the same to the server, because a clear flag is left out of the
        // body.
        bool logWithSNUid = false;
    };
    using ExistsPayload = NamePayload;
    struct LogGoalPayload {
        Text goal{}, overrideAppId{}, overrideSnid{}, experimentName{};
    };
    using GetMetadataPayload = NamePayload;
    struct GetDatePayload {
        Text overrideSnid{}, overrideAppId{}, type{}, experimentName{};
    };

    void getRequest(const GetRequestPayload& payload, const Completion& completion) const;
    void logAndGetRequest(const LogAndGetRequestPayload& payload, const Completion& completion) const;
    void getMultiRequest(const GetMultiRequestPayload& payload, const Completion& completion) const;
    void getMultiWithVariantName(const GetMultiWithVariantNamePayload& payload, const Completion& completion) const;
    void logAndGetMultiVariantName(const LogAndGetMultiVariantNamePayload& payload, const Completion& completion) const;
    void exists(const ExistsPayload& payload, const Completion& completion) const;
    void logGoal(const LogGoalPayload& payload, const Completion& completion) const;
    void getMetadata(const GetMetadataPayload& payload, const Completion& completion) const;
    void getDate(const GetDatePayload& payload, const Completion& completion) const;
};

}  // namespace QPX::Net
