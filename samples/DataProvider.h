#pragma once

#include "samples/ImageInfo.h"
#include "webcache/NormalSingleton.h"
#include "webcache/Request.h"

namespace orbicard::samples {

/// A paged search of the photo service that `SampleSettings` names.
class DataProvider : public NormalSingleton<DataProvider> {
public:
    /// What every request to the service carries.
    [[nodiscard]] static NameValues Headers();
    /// "{0}" stands for the search word, "{1}" for the page and "{2}" for the page size.
    [[nodiscard]] static QString QueryUrl();
    [[nodiscard]] static QString ReferUrl();

    [[nodiscard]] static QString GetUrl(const QString& key, int page, int pageSize);
    [[nodiscard]] static QString GetReferUrl(const QString& key);

    /// Fetches a page, past both tiers, into `Images`; a failure leaves them as they are.
    void Load(const QString& key, int page, bool append, Callback<bool> done = {});

    /// None outside the list.
    [[nodiscard]] const ImageInfo* Get(int index) const;

    std::vector<ImageInfo> Images;

private:
    [[nodiscard]] bool take(const QString& answer, bool append);
};

} // namespace orbicard::samples
