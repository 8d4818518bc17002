#pragma once

#include <json/json.h>

#include "qpx/net/Service.h"

namespace QPX::Net {

/// Keeps blobs for each user, guarded by compare-and-swap tokens, and settings for each app.
class Storage : public Service {
public:
    struct ValuePayload {
        Text value{};
    };
    struct SavePayload {
        Text cas{}, createOnNull{}, value{};
    };
    struct CasPayload {
        Text cas{};
    };
    struct CreateStorageSettingsPayload {
        Json::Value value{};
    };
    using SaveStorageSettingPayload = ValuePayload;
    using CreateBlobPayload = ValuePayload;
    using SaveBlobPayload = SavePayload;
    using DeleteBlobPayload = CasPayload;
    using CreateAppendBlobPayload = ValuePayload;
    struct AppendToAppendBlobPayload {
        Text createOnNull{}, value{};
    };
    using DeleteAppendBlobPayload = CasPayload;
    struct GetAppendBlobPayload {
        Text deleteOnGet{};
    };
    using CreatePrivateBlobPayload = ValuePayload;
    using SavePrivateBlobPayload = SavePayload;
    using DeletePrivateBlobPayload = CasPayload;
    struct MultiUserBlobPayload {
        List ids{};
    };
    struct MultiUserMultiBlobPayload {
        List blobNames{}, ids{};
    };
    struct MultiUserAppendBlobPayload {
        List values{}, ids{};
    };
    struct MultiUserMultiAppendBlobPayload {
        List blobNames{}, ids{};
        Text deleteOnGet{};
    };

    void createStorageSettings(const Text& app, const CreateStorageSettingsPayload& payload,
                               const Completion& completion) const;
    void getStorageSettings(const Text& app, const Completion& completion) const;
    void getStorageSetting(const Text& app, const Text& setting, const Completion& completion) const;
    void saveStorageSetting(const Text& app, const Text& setting, const SaveStorageSettingPayload& payload,
                            const Completion& completion) const;

    void createBlob(const Text& app, const Text& blob, const Text& user, const CreateBlobPayload& payload,
                    const Completion& completion) const;
    void getBlob(const Text& app, const Text& blob, const Text& user, const Text& casOnly,
                 const Completion& completion) const;
    void saveBlob(const Text& app, const Text& blob, const Text& user, const SaveBlobPayload& payload,
                  const Completion& completion) const;
    void deleteBlob(const Text& app, const Text& blob, const Text& user, const Text& cas,
                    const DeleteBlobPayload& payload, const Completion& completion) const;

    void createAppendBlob(const Text& app, const Text& blob, const Text& user, const CreateAppendBlobPayload& payload,
                          const Completion& completion) const;
    void appendToAppendBlob(const Text& app, const Text& blob, const Text& user,
                            const AppendToAppendBlobPayload& payload, const Completion& completion) const;
    void deleteAppendBlob(const Text& app, const Text& blob, const Text& user, const Text& cas,
                          const DeleteAppendBlobPayload& payload, const Completion& completion) const;
    void getAppendBlob(const Text& app, const Text& blob, const Text& user, const Text& deleteOnGet,
                       const Text& casOnly, const GetAppendBlobPayload& payload, const Completion& completion) const;

    void createPrivateBlob(const Text& app, const Text& blob, const Text& user, const CreatePrivateBlobPayload& payload,
                           const Completion& completion) const;
    void getPrivateBlob(const Text& app, const Text& blob, const Text& user, const Text& casOnly,
                        const Completion& completion) const;
    void savePrivateBlob(const Text& app, const Text& blob, const Text& user, const SavePrivateBlobPayload& payload,
                         const Completion& completion) const;
    void deletePrivateBlob(const Text& app, const Text& blob, const Text& user, const Text& cas,
                           const DeletePrivateBlobPayload& payload, const Completion& completion) const;

    void multiUserBlob(const Text& app, const Text& blob, const Text& users, const Text& casOnly,
                       const MultiUserBlobPayload& payload, const Completion& completion) const;
    void multiUserMultiBlob(const Text& app, const Text& users, const Text& casOnly,
                            const MultiUserMultiBlobPayload& payload, const Completion& completion) const;
    void multiUserAppendBlob(const Text& app, const Text& blob, const Text& users, const Text& deleteOnGet,
                             const Text& casOnly, const MultiUserAppendBlobPayload& payload,
                             const Completion& completion) const;
    void multiUserMultiAppendBlob(const Text& app, const Text& users, const Text& deleteOnGet, const Text& casOnly,
                                  const MultiUserMultiAppendBlobPayload& payload, const Completion& completion) const;
};

}  // namespace QPX::Net
