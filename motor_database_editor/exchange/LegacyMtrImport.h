#pragma once
// Reads the binary motor file of another configuration tool (".mtr", not the text file
// Kandor writes; its record is LegacyMtrRecord) as a rotary motor of the open database:
// new, under another name, or over the motor of the same model. The whole import is one
// transaction.

#include "motor_database_editor/exchange/MotorExchange.h"

namespace kandor {

class LegacyMtrImport {
public:
    // Throws MotorDbError. A file that is no motor file of this format (shorter than its
    // record, or with values that do not fit their columns), or a record with one such
    // value, is refused with one message before anything is asked or written.
    static MotorExchange::Outcome Import_mtr(platform::Database& db, const QString& fileName,
                                             const MotorExchange::Questions& questions, short* motorId = nullptr);
};

} // namespace kandor
