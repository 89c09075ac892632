#pragma once
// The "Host Command" terminal: the host command terminal engine over the Brenn protocol
// singleton in terminal mode. The node address has a field of its own; command texts of
// three characters or fewer are refused; the checksum preview covers the node and the
// command text whatever their length.

#include "drives/models/TzHostTerminal.h"

class BrennHostCmnd : public TzHostTerminal {
public:
    static const Row& Brenn();
    explicit BrennHostCmnd(QWidget* parent = nullptr) : TzHostTerminal(Brenn(), parent) {}
};
