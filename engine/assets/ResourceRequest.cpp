/*
 * Start hands a new request to Track; Advance later does the whole load in one call, and finishes
 * even when that gives null.
 */
#include "engine/assets/ResourceRequest.h"

#include "engine/assets/Resources.h"

namespace engine {

std::shared_ptr<ResourceRequest> ResourceRequest::Start(std::string_view path,
                                                        const AssetKind& kind) {
    std::shared_ptr<ResourceRequest> request(new ResourceRequest(path, kind));
    Track(request);
    return request;
}

void ResourceRequest::Advance() {
    asset_ = Resources::LoadAs(path_, *kind_);
    Finish();
}

}  // namespace engine
