#pragma once
// The asset-bundle service. Its resource manager and the stage interfaces it hands out come
// with the resource layer; until then it only holds its place in the service order
// (priority 2).

#include "framework/core/service/ServiceBase.h"

class ServiceResource final : public ServiceBase {
public:
    ServiceResource() : ServiceBase(eServiceTable::Resource) {}
};
