#pragma once
// The "Solt Host Command" terminal: the host command terminal engine over the Solt protocol
// singleton. Command texts of fewer than six characters are refused; the checksum preview
// covers the command text's bytes.

#include "drives/models/TzHostTerminal.h"

class SoltHostCmnd : public TzHostTerminal {
public:
    static const Row& Solt();
    explicit SoltHostCmnd(QWidget* parent = nullptr) : TzHostTerminal(Solt(), parent) {}
};
