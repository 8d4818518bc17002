#include "qpx/net/Storage.h"

#include "qpx/net/Body.h"
#include "qpx/net/Path.h"

namespace QPX::Net {
namespace {

/// This service expects its members one level down, and a null there when it has none.
Body wrapped(const Body& members) { return {Member::always("payload", members.json())}; }

Body bodyOf(const Storage::ValuePayload& payload) { return wrapped({{"value", payload.value}}); }

Body bodyOf(const Storage::SavePayload& payload) {
    return wrapped(
        {Member::always("cas", payload.cas), {"create-on-null", payload.createOnNull}, {"value", payload.value}});
}

Body bodyOf(const Storage::CasPayload& payload) { return wrapped({{"cas", payload.cas}}); }

}  // namespace

void Storage::createStorageSettings(const Text& app, const CreateStorageSettingsPayload& payload,
                                    const Completion& completion) const {
    post({"/storage/v1/app/{}/settings", {app}}, wrapped({{"value", payload.value}}), completion);
}

void Storage::getStorageSettings(const Text& app, const Completion& completion) const {
    send(HttpMethod::GET, {"/storage/v1/app/{}/settings", {app}}, completion);
}

void Storage::getStorageSetting(const Text& app, const Text& setting, const Completion& completion) const {
    send(HttpMethod::GET, {"/storage/v1/app/{}/setting/{}", {app, setting}}, completion);
}

void Storage::saveStorageSetting(const Text& app, const Text& setting, const SaveStorageSettingPayload& payload,
                                 const Completion& completion) const {
    send(HttpMethod::PUT, {"/storage/v1/app/{}/setting/{}", {app, setting}}, bodyOf(payload), completion);
}

void Storage::createBlob(const Text& app, const Text& blob, const Text& user, const CreateBlobPayload& payload,
                         const Completion& completion) const {
    post({"/storage/v1/app/{}/blob/{}/user/{}", {app, blob, user}}, bodyOf(payload), completion);
}

void Storage::getBlob(const Text& app, const Text& blob, const Text& user, const Text& casOnly,
                      const Completion& completion) const {
    send(HttpMethod::GET, {"/storage/v1/app/{}/blob/{}/user/{}", {app, blob, user}, {{"cas-only", casOnly}}},
         completion);
}

void Storage::saveBlob(const Text& app, const Text& blob, const Text& user, const SaveBlobPayload& payload,
                       const Completion& completion) const {
    send(HttpMethod::PUT, {"/storage/v1/app/{}/blob/{}/user/{}", {app, blob, user}}, bodyOf(payload), completion);
}

void Storage::deleteBlob(const Text& app, const Text& blob, const Text& user, const Text& cas,
                         const DeleteBlobPayload& payload, const Completion& completion) const {
    send(HttpMethod::DELETE, {"/storage/v1/app/{}/blob/{}/user/{}", {app, blob, user}, {{"cas", cas}}}, bodyOf(payload),
         completion);
}

void Storage::createAppendBlob(const Text& app, const Text& blob, const Text& user,
                               const CreateAppendBlobPayload& payload, const Completion& completion) const {
    post({"/storage/v1/app/{}/appendBlob/{}/user/{}", {app, blob, user}}, bodyOf(payload), completion);
}

void Storage::appendToAppendBlob(const Text& app, const Text& blob, const Text& user,
                                 const AppendToAppendBlobPayload& payload, const Completion& completion) const {
    send(HttpMethod::PUT, {"/storage/v1/app/{}/appendBlob/{}/user/{}", {app, blob, user}},
         wrapped({{"create-on-null", payload.createOnNull}, {"value", payload.value}}), completion);
}

void Storage::deleteAppendBlob(const Text& app, const Text& blob, const Text& user, const Text& cas,
                               const DeleteAppendBlobPayload& payload, const Completion& completion) const {
    send(HttpMethod::DELETE, {"/storage/v1/app/{}/appendBlob/{}/user/{}", {app, blob, user}, {{"cas", cas}}},
         bodyOf(payload), completion);
}

void Storage::getAppendBlob(const Text& app, const Text& blob, const Text& user, const Text& deleteOnGet,
                            const Text& casOnly, const GetAppendBlobPayload& payload,
                            const Completion& completion) const {
    send(HttpMethod::GET,
         {"/storage/v1/app/{}/appendBlob/{}/user/{}",
          {app, blob, user},
          {{"delete-on-get", deleteOnGet}, {"cas-only", casOnly}}},
         wrapped({{"delete-on-get", payload.deleteOnGet}}), completion);
}

void Storage::createPrivateBlob(const Text& app, const Text& blob, const Text& user,
                                const CreatePrivateBlobPayload& payload, const Completion& completion) const {
    post({"/storage/v1/app/{}/privateBlob/{}/user/{}", {app, blob, user}}, bodyOf(payload), completion);
}

void Storage::getPrivateBlob(const Text& app, const Text& blob, const Text& user, const Text& casOnly,
                             const Completion& completion) const {
    send(HttpMethod::GET, {"/storage/v1/app/{}/privateBlob/{}/user/{}", {app, blob, user}, {{"cas-only", casOnly}}},
         completion);
}

void Storage::savePrivateBlob(const Text& app, const Text& blob, const Text& user,
                              const SavePrivateBlobPayload& payload, const Completion& completion) const {
    send(HttpMethod::PUT, {"/storage/v1/app/{}/privateBlob/{}/user/{}", {app, blob, user}}, bodyOf(payload),
         completion);
}

void Storage::deletePrivateBlob(const Text& app, const Text& blob, const Text& user, const Text& cas,
                                const DeletePrivateBlobPayload& payload, const Completion& completion) const {
    send(HttpMethod::DELETE, {"/storage/v1/app/{}/privateBlob/{}/user/{}", {app, blob, user}, {{"cas", cas}}},
         bodyOf(payload), completion);
}

void Storage::multiUserBlob(const Text& app, const Text& blob, const Text& users, const Text& casOnly,
                            const MultiUserBlobPayload& payload, const Completion& completion) const {
    post({"/storage/v1/app/{}/blob/{}/users/{}", {app, blob, users}, {{"cas-only", casOnly}}},
         wrapped({{"ids", payload.ids}}), completion);
}

void Storage::multiUserMultiBlob(const Text& app, const Text& users, const Text& casOnly,
                                 const MultiUserMultiBlobPayload& payload, const Completion& completion) const {
    post({"/storage/v1/app/{}/blobs/users/{}", {app, users}, {{"cas-only", casOnly}}},
         wrapped({{"blob-names", payload.blobNames}, {"ids", payload.ids}}), completion);
}

void Storage::multiUserAppendBlob(const Text& app, const Text& blob, const Text& users, const Text& deleteOnGet,
                                  const Text& casOnly, const MultiUserAppendBlobPayload& payload,
                                  const Completion& completion) const {
    post({"/storage/v1/app/{}/appendBlob/{}/users/{}",
          {app, blob, users},
          {{"delete-on-get", deleteOnGet}, {"cas-only", casOnly}}},
         wrapped({{"values", payload.values}, {"ids", payload.ids}}), completion);
}

void Storage::multiUserMultiAppendBlob(const Text& app, const Text& users, const Text& deleteOnGet, const Text& casOnly,
                                       const MultiUserMultiAppendBlobPayload& payload,
                                       const Completion& completion) const {
    post({"/storage/v1/app/{}/appendBlobs/users/{}",
          {app, users},
          {{"delete-on-get", deleteOnGet}, {"cas-only", casOnly}}},
         wrapped({{"blob-names", payload.blobNames}, {"ids", payload.ids}, {"delete-on-get", payload.deleteOnGet}}),
         completion);
}

}  // namespace QPX::Net
