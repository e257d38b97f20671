#pragma once
// The request records of local resources: IT_ records reach the current normal stage's
// interface, ITS_ records the static stage's.

#include <boost/describe/class.hpp>
#include <memory>

#include "framework/core/resource/ResourceLocalLoad.h"

struct IT_Resource_RequestLocal {
    ResourceLocalFiles mResTable;
    ResourceLocalCallback mCallBack;
    std::shared_ptr<ResourceLocalRequest> mAheadRes;  // result: the batch, or null when refused
};
BOOST_DESCRIBE_STRUCT(IT_Resource_RequestLocal, (), ())

struct IT_Resource_ReleaseLocalResource {
    std::shared_ptr<ResourceLocalRequest> mRequest;
};
BOOST_DESCRIBE_STRUCT(IT_Resource_ReleaseLocalResource, (), ())

struct ITS_Resource_RequestLocal {
    ResourceLocalFiles mResTable;
    ResourceLocalCallback mCallBack;
};
BOOST_DESCRIBE_STRUCT(ITS_Resource_RequestLocal, (), ())

struct ITS_Resource_ReleaseLocalResource {
    std::shared_ptr<ResourceLocalRequest> mRequest;
};
BOOST_DESCRIBE_STRUCT(ITS_Resource_ReleaseLocalResource, (), ())
