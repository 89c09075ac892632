/*
 * Registers with one subject and appends the reason of each update in arrival order, so a test can
 * count one reason or compare the whole sequence.
 */
#pragma once
// Keeps the reasons a subject sends; stops listening when the subject goes.

#include "framework/model/TzMvcModel.h"
#include "framework/model/TzUpdate.h"

#include <algorithm>
#include <vector>

namespace tztest {

struct ReasonLog : platform::Observer {
    explicit ReasonLog(TzMvcModel* subject) : subject(subject) { subject->AddObserver(this); }
    ~ReasonLog() override
    {
        if (subject)
            subject->RemoveObserver(this);
    }
    void OnUpdate(platform::Subject*, platform::Message* message) override
    {
        const int reason = TzUpdate::ReasonOf(message);
        reasons.push_back(reason);
        // The destructor then skips RemoveObserver, so a log may outlive its subject.
        if (reason == TzUpdate::Destroying)
            subject = nullptr;
    }
    int Count(int reason) const { return static_cast<int>(std::count(reasons.begin(), reasons.end(), reason)); }

    TzMvcModel* subject;
    std::vector<int> reasons;
};

} // namespace tztest
