#pragma once
// The local-resource service: loads of local files for the stages. Its loader and the stage
// interfaces it hands out come with the resource layer; until then it only holds its place in
// the service order (priority 3).

#include "framework/core/manager/ServiceBase.h"

class ServiceLocalResource final : public ServiceBase {
public:
    ServiceLocalResource() : ServiceBase(eServiceTable::LocalResource) {}
};
