#include "game/fight/pipe/AssailantMgr.h"

#include <algorithm>

void AssailantMgr::Update() {
    // By index, re-reading the list: a pipe's tick may reach code that clears it (a kill that
    // wins the board) or builds a new pipe.
    for (std::size_t i = 0; i < mPipeList.size();) {
        const std::shared_ptr<AssailantPipe> pipe = mPipeList[i];
        pipe->Update();
        if (pipe->state() != eAssPipeState::End) {
            ++i;
            continue;
        }
        const auto listed = std::find(mPipeList.begin(), mPipeList.end(), pipe);
        if (listed == mPipeList.end()) continue;  // already ended by a Clear
        i = static_cast<std::size_t>(listed - mPipeList.begin());
        mPipeList.erase(listed);
        pipe->End();
    }
}

void AssailantMgr::Clear() {
    // The list is moved out first, so that nothing an ending pipe reaches walks it meanwhile.
    std::vector<std::shared_ptr<AssailantPipe>> pipes = std::move(mPipeList);
    mPipeList.clear();
    for (const std::shared_ptr<AssailantPipe>& pipe : pipes) pipe->End();
}
