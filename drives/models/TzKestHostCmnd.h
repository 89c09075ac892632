#pragma once
// The "Fenn Host Command" terminal: the host command terminal engine over the Kest
// protocol singleton. The command text is the node's two hexadecimal digits, then the
// message data; the preview shows the frame's checksum of the whole text as two digits,
// and the answer its last two characters as the drive's checksum. A text shorter than the
// node digits sends nothing.

#include "drives/models/TzHostTerminal.h"

class TzKestHostCmnd : public TzHostTerminal {
public:
    static constexpr unsigned long kTimeout = 5000;

    static const Row& Kest();
    explicit TzKestHostCmnd(QWidget* parent = nullptr) : TzHostTerminal(Kest(), parent) {}

    // "%X%X" of the frame checksum of the text.
    static std::string ChecksumText(const std::string& text);
};
