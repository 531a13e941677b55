#pragma once

#include "api/models/AppUpdateInfo.h"
#include "api/models/ArAlbum.h"

namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Models {

// The shapes in which an envelope's `data` holds a record or a list.

template <class T>
struct DataInfo {
    std::optional<T> info;

    ORBICARD_WIRE_FIELDS(info)
};

struct BoolDataInfo {
    bool info = false;

    ORBICARD_WIRE_FIELDS(info)
};

template <class T>
struct ListInfo {
    std::optional<std::vector<T>> list;

    ORBICARD_WIRE_FIELDS(list)
};

struct PagerInfo {
    /// Nothing depends on the paging, so one that does not read counts as none.
    static constexpr bool isDispensable = true;

    int pageNumber = 0;
    int pageSize = 0;
    int pageCount = 0;
    int recordCount = 0;
    bool first = false;
    int offset = 0;
    bool last = false;

    ORBICARD_WIRE_FIELDS(pageNumber, pageSize, pageCount, recordCount, first, offset, last)
};

template <class T>
struct DataPager {
    std::optional<PagerInfo> pager;
    Wire::Unread paras;
    std::optional<std::vector<T>> dataList;

    ORBICARD_WIRE_FIELDS(pager, paras, dataList)
};

template <class T>
struct DataPagerWrapper {
    std::optional<DataPager<T>> pager;

    ORBICARD_WIRE_FIELDS(pager)
};

using AppUpdateDataInfo = DataInfo<AppUpdateInfo>;
using ResourceDataInfo = DataInfo<ArResource>;

using ArAlbumDataInfo = DataInfo<ArAlbum>;
using ArAlbumListInfo = ListInfo<ArAlbum>;
using ArAlbumPager = DataPager<ArAlbum>;
using ArAlbumDataPager = DataPagerWrapper<ArAlbum>;

using ArCardDataInfo = DataInfo<ArCard>;
using ArCardListInfo = ListInfo<ArCard>;
using ArCardPager = DataPager<ArCard>;
using ArCardDataPager = DataPagerWrapper<ArCard>;

} // namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Models
