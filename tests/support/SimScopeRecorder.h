#pragma once
// The recorder of a simulated ASCII drive, put in front of its parameter table, as a drive's
// recorder answers: "MOT" with an arm text is acknowledged, the text kept, and drops the
// capture held before; "MOT" alone (the status poll) answers "BSY" once after each arm (or
// for ever while it stays busy), then "TOK" while the finished capture is held, and
// `kNoCapture` while none is (never armed, the armed one aborted by "ESC", or dropped); an
// "ESC" leaves a finished capture held. "MOT" with a block number answers that block's words,
// so many a channel, channel k's sample j being `channelStep` k + j. Other frames go to the
// drive.

#include "tests/support/SimDrive.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace tztest {

struct SimScopeRecorder {
    static constexpr const char* kNoCapture = SimAsciiDrive::kNoScopeCapture;

    int channels = 4;
    int wordsPerChannel = 10; // in each block
    int channelStep = 100;
    std::vector<std::string> arms; // the arm texts after "MOT"
    int polls = 0;
    bool staysBusy = false; // every poll answers "BSY" (no trigger comes)
    bool armed = false;     // armed and not finished
    bool holds = false;     // a finished capture is held

    SimDrive::Responder Over(SimAsciiDrive& drive)
    {
        return [this, &drive](const std::string& frame) {
            const std::string command = frame.size() >= 7 ? frame.substr(4, frame.size() - 7) : std::string();
            if (command == "ESC")
                armed = false; // an unfinished capture is aborted
            return command.rfind("MOT", 0) == 0 ? Answer(command.substr(3)) : drive.Respond(frame);
        };
    }
    // The drive loses its capture (a new arm elsewhere, a power cycle).
    void Drop() { armed = holds = false; }
    std::string Answer(const std::string& argument)
    {
        if (argument.size() > 2) {
            arms.push_back(argument);
            polls = 0;
            armed = true;
            holds = false;
            return Ctl(0x06);
        }
        if (argument.empty()) {
            if (armed && (polls++ == 0 || staysBusy))
                return AsciiFrame("01#BSY");
            if (armed) {
                armed = false;
                holds = true;
            }
            return holds ? AsciiFrame("01#TOK") : AsciiReply(1, kNoCapture);
        }
        const int block = std::stoi(argument, nullptr, 16);
        std::string words;
        char word[8];
        for (int j = 0; j < wordsPerChannel; ++j)
            for (int k = 0; k < channels; ++k) {
                std::snprintf(word, sizeof word, "%04X", channelStep * k + wordsPerChannel * block + j);
                words += (words.empty() ? "" : "&") + std::string(word);
            }
        return AsciiFrame("01#" + words);
    }
};

// The words of block `block` of a four-channel capture in doubles (the sixteen hexadecimal
// digits of each): samples 10 block to 10 block + 9, channel k's sample j being
// `channelStep` k + 10 block + j.
inline std::string DoubleScopeBlock(int block, double channelStep)
{
    std::string words;
    for (int j = 0; j < 10; ++j)
        for (int k = 0; k < 4; ++k) {
            const double value = channelStep * k + 10 * block + j;
            std::uint64_t bits = 0;
            std::memcpy(&bits, &value, sizeof bits);
            char word[24];
            std::snprintf(word, sizeof word, "%016llX", static_cast<unsigned long long>(bits));
            words += (words.empty() ? "" : "&") + std::string(word);
        }
    return words;
}

} // namespace tztest
