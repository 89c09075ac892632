#pragma once
// A page object of a drive with its identity: a child of the drive that the drive creates,
// initialises, attaches and copies under its class id (kept through Init), with the version
// an off-line page assumes. Base is TzObject for a page that carries no parameters of its
// own, or a base that brings parameters or member pages of its own
// (legacy::TablePage, legacy::MemberPages).

#include "framework/model/TzObject.h"

#include <cstdint>

template <int Id, std::uint32_t Version = 0, class Base = TzObject>
class TzDrivePage : public Base {
public:
    static constexpr int kClassId = Id;

    TzDrivePage()
    {
        this->SetClass(Id);
        this->SetVersion(Version);
    }
    void Init() override
    {
        Base::Init();
        this->SetClass(Id);
    }
};
