#pragma once
// A page of an analog variant (VexaAB, VexaAD, VexaT) that behaves as the VexaA page it
// derives from, under the variant's own class id.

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
