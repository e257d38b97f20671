#pragma once
// The progress of one file or bundle, shared by the local loads and the asset-bundle pipeline.

#include <boost/describe/enum.hpp>
#include <cstdint>

enum class enumResourceFileProgress : std::uint8_t {
    None = 0,
    Wait = 1,
    Loading = 2,
    DependLoading = 3,
    Complete = 4,
    Error = 5,
};
BOOST_DESCRIBE_ENUM(enumResourceFileProgress, None, Wait, Loading, DependLoading, Complete, Error)
