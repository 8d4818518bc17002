/*
 * Turns each experiment call into a post of one JSON body to one endpoint. Payloads of the same
 * shape share a bodyOf() overload, so for them the path alone tells the server what is wanted; the
 * other calls list their members in place. Body drops empty texts and lists and a clear flag, and
 * the completion is passed on untouched.
 */
#include "qpx/net/Experiment.h"

#include "qpx/net/Body.h"
#include "qpx/net/Path.h"

namespace QPX::Net {
namespace {

// The overload is picked by payload type, and getRequest and logAndGetRequest use two aliases of
// this one type. A member added here therefore reaches both endpoints.
Body bodyOf(const Experiment::VersionPayload& payload) {
    return {{"experimentVer", payload.experimentVer},
            {"overrideAppId", payload.overrideAppId},
            {"overrideSnid", payload.overrideSnid},
            {"experimentName", payload.experimentName}};
}

// With experiments holding "a" and "b" and both overrides empty, the body is
// {"experiments":["a","b"]}.
Body bodyOf(const Experiment::ListPayload& payload) {
    return {{"overrideAppId", payload.overrideAppId},
            {"experiments", payload.experiments},
            {"overrideSnid", payload.overrideSnid}};
}

// Serves exists and getMetadata. It has the members of the VersionPayload body except
// experimentVer, which neither endpoint is sent.
Body bodyOf(const Experiment::NamePayload& payload) {
    return {{"overrideSnid", payload.overrideSnid},
            {"experimentName", payload.experimentName},
            {"overrideAppId", payload.overrideAppId}};
}

}  // namespace

void Experiment::getRequest(const GetRequestPayload& payload, const Completion& completion) const {
    post("/experiment/get", bodyOf(payload), completion);
}

void Experiment::logAndGetRequest(const LogAndGetRequestPayload& payload, const Completion& completion) const {
    post("/experiment/logAndGet", bodyOf(payload), completion);
}

void Experiment::getMultiRequest(const GetMultiRequestPayload& payload, const Completion& completion) const {
    post("/experiment/getMulti", bodyOf(payload), completion);
}

void Experiment::getMultiWithVariantName(const GetMultiWithVariantNamePayload& payload,
                                         const Completion& completion) const {
    post("/experiment/getMultiWithVariantName", bodyOf(payload), completion);
}

void Experiment::logAndGetMultiVariantName(const LogAndGetMultiVariantNamePayload& payload,
                                           const Completion& completion) const {
    // The endpoint's name has "With" in it, which the method's name lacks, so the path cannot be
    // derived from the method.
    post("/experiment/logAndGetMultiWithVariantName",
         {{"clientId", payload.clientId},
          {"experiments", payload.experiments},
          {"overrideAppId", payload.overrideAppId},
          {"overrideLookupAppId", payload.overrideLookupAppId},
          {"overrideSnid", payload.overrideSnid},
          {"partitionId", payload.partitionId},
          {"primarySn", payload.primarySn},
          {"primaryQid", payload.primaryQid},
          {"qid", payload.qid},
          {"SNUid", payload.SNUid},
          {"logWithSNUid", payload.logWithSNUid}},
         completion);
}

void Experiment::exists(const ExistsPayload& payload, const Completion& completion) const {
    post("/experiment/exists", bodyOf(payload), completion);
}

void Experiment::logGoal(const LogGoalPayload& payload, const Completion& completion) const {
    post("/experiment/logGoal",
         {{"goal", payload.goal},
          {"overrideAppId", payload.overrideAppId},
          {"overrideSnid", payload.overrideSnid},
          {"experimentName", payload.experimentName}},
         completion);
}

void Experiment::getMetadata(const GetMetadataPayload& payload, const Completion& completion) const {
    post("/experiment/getMetadata", bodyOf(payload), completion);
}

void Experiment::getDate(const GetDatePayload& payload, const Completion& completion) const {
    // The type is sent as the caller wrote it, with no check here; an empty one is left out and
    // the server's default applies.
    post("/experiment/getDate",
         {{"overrideSnid", payload.overrideSnid},
          {"overrideAppId", payload.overrideAppId},
          {"type", payload.type},
          {"experimentName", payload.experimentName}},
         completion);
}

}  // namespace QPX::Net
