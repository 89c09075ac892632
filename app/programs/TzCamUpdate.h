#pragma once
// What changed in a cam (reason 13): the kind of change and the point it concerns (-1 for
// all). It answers the update interface like every update; an observer tells it apart by
// its type.

#include "framework/model/TzUpdate.h"

#include <cstdint>

class TzCamUpdate : public TzUpdate {
public:
    static constexpr int kReason = 13;

    TzCamUpdate(int reason, std::int32_t kind, std::int32_t index) : TzUpdate(reason), kind(kind), index(index) {}
    void Sprint(std::string& text) const override;

    // The cam hint of a message, or null.
    static const TzCamUpdate* Of(const platform::Message* message);

    std::int32_t kind;
    std::int32_t index;
};
