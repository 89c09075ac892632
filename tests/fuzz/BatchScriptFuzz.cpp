// The batch download's script ("cmd.txt") over any bytes: every line is taken apart as the
// batch dialog takes it, and what the readers accept stays in the bounds the steps rely on
// (a digit position inside the four-digit reply, a wait of at most ten minutes, an image
// name without a folder).
#include "app/shell/TzBatchScript.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
    std::string line;
    std::string key;
    std::string value;
    int type = 0;
    while (batch_script::NextLine(script, line)) {
        if (line.size() > batch_script::kLineLimit || !batch_script::Entry(line, key, value))
            continue;
        if (key == "DOWNLOAD") {
            if (batch_script::IsPlainName(value) &&
                (value.find('/') != std::string::npos || value == ".." || value.empty()))
                std::abort();
        } else if (key == "DELAY") {
            const int ms = batch_script::DelayMs(value);
            if (ms < 0 || ms > batch_script::kLongestDelayMs)
                std::abort();
        } else if (key == "CMD_WBIT") {
            int parameter = 0;
            int position = 0;
            unsigned digit = 0;
            if (batch_script::DigitStep(value, parameter, position, digit)) {
                std::string reply = value.substr(0, 6);
                const std::string before = reply;
                if (batch_script::SetDigit(reply, position, digit) &&
                    (reply.size() != before.size() || reply.compare(4, std::string::npos, before, 4) != 0))
                    std::abort();
            }
        } else if (key == "PRODUCTTYPE") {
            batch_script::TypeFits(type++ % 3, value);
        } else if (key == "PRODUCTREV") {
            const std::string revision = batch_script::Revision(value);
            if (revision.find("REV.") != std::string::npos)
                std::abort();
            batch_script::RevisionFits(revision, static_cast<int>(size % 8));
        }
    }
    return 0;
}
