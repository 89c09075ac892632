#pragma once
// A page of a Vexa family (an analog variant VexaAB, VexaAD, VexaT, or a network drive)
// that behaves as the page class it derives from (a VexaA page, a network page, or
// TzObject for a page without parameters yet), under the family's own class id.

template <class Base, int Id>
class VexaAnalogPage : public Base {
public:
    static constexpr int kClassId = Id;

    VexaAnalogPage() { this->SetClass(Id); }
    void Init() override
    {
        Base::Init();
        this->SetClass(Id);
    }
};
