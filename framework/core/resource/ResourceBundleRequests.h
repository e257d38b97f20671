#pragma once
// The request records of the asset-bundle pipeline: IT_ records reach the current normal
// stage's bundle interface, ITS_ records the static stage's and its binary-file interface.

#include <boost/describe/class.hpp>
#include <functional>
#include <memory>
#include <string>

#include "framework/core/resource/ResourceFileLoader.h"

struct ResourceTable;

// A loaded bundle's table; its mResource is empty when the bundle failed.
using ResourceTableCallback = std::function<void(const std::shared_ptr<ResourceTable>&)>;

struct IT_Resource_RequestResourceBundle {
    std::string bundleName;
    ResourceTableCallback onLoaded;
};
BOOST_DESCRIBE_STRUCT(IT_Resource_RequestResourceBundle, (), ())

struct IT_Resource_ReleaseResource {
    std::string bundleName;
};
BOOST_DESCRIBE_STRUCT(IT_Resource_ReleaseResource, (), ())

struct ITS_Resource_RequestResourceBundle {
    std::string bundleName;
    ResourceTableCallback onLoaded;
};
BOOST_DESCRIBE_STRUCT(ITS_Resource_RequestResourceBundle, (), ())

struct ITS_Resource_ReleaseResource {
    std::string bundleName;
};
BOOST_DESCRIBE_STRUCT(ITS_Resource_ReleaseResource, (), ())

struct ITS_Resource_RequestBinaryFile {
    std::string bundleName;
    ResourceFileCallback onLoaded;
};
BOOST_DESCRIBE_STRUCT(ITS_Resource_RequestBinaryFile, (), ())
